/*
 * Lays out a save-slot button and fills in its text. Build creates the labels, with the state and
 * select captions fixed there; SetSlotTitle and Set then write the title and the save line, and do
 * nothing while their label is missing.
 */
#include "frame/UI_ServerSelectBtn.h"

#include "data/TableDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/RichText.h"
#include "frame/FrameText.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

void UI_ServerSelectBtn::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(440, 300);
  ui.Button("Body", "", ButtonStyle::Blue).Fill().Bind("button", button).Children([&] {
    ui.Label("TextServer", "", Palette::kTitleSize)
        .At(UiAlign::Top, 0, -28).Size(400, 48).Bold().Bind("textSever", textSever);
    ui.Label("StateText", FrameText::Get(125027), Palette::kSmallSize)
        .At(UiAlign::Top, 0, -80).Size(400, 30).TextColor(Palette::Text())
        .Bind("stateTexts", stateTexts);
    ui.Label("TextNickname", "", Palette::kBodySize)
        .At(UiAlign::Center, 0, -6).Size(400, 64).Bind("textNickname", textNickname);
    ui.Label("TextSelect", FrameText::Get(125028), Palette::kBodySize)
        .At(UiAlign::Bottom, 0, 26).Size(400, 40).TextColor(Palette::Gold())
        .Bind("textSelectBtn", textSelectBtn);
  });
}

void UI_ServerSelectBtn::SetSlotTitle(const std::string& title) {
  if (textSever) textSever->SetText(title);
}

void UI_ServerSelectBtn::Set(int level, const std::string& displayName) {
  if (!textNickname) return;
  // Level 0 is still a save; only a negative level shows the empty-slot text, and displayName is
  // then ignored. The player-written mark is cleared because that text comes from the game's
  // table.
  if (level < 0) {
    textNickname->SetText(TableDataManager::Instance()->GetLocalString(99063));
    textNickname->SetPlayerWritten(false);
    return;
  }
  // Set on each fill, as the same label may have held the empty-slot text before. Level 12 gives a
  // coloured "Lv.12", then the escaped name.
  textNickname->SetPlayerWritten(true);
  // The nickname is the player's own text: it must not read as markup.
  textNickname->SetText("<color=#FFF900>Lv." + std::to_string(level) + "</color> " +
                        engine::RichText::Escape(displayName));
}
