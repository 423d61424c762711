/*
 * Builds the card of one element and fills it from the player's record. Build only lays out and
 * binds the widgets, with title and score still blank; Set supplies them and needs type to be
 * assigned first. A press on the enter button is passed to the owning panel, which does the checks
 * and loads the scene.
 */
#include "battle/views/modes/UI_AttributeStoneBox.h"

#include <algorithm>

#include "battle/views/modes/UI_AttributeStonePanel.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "player/AttributeStoneProgress.h"
#include "player/UserInfoManager.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_ItemCell.h"

void UI_AttributeStoneBox::Build(ScreenBuilder& ui) {
  ui.Root().Size(340, 400);
  ui.Panel("Box").Fill().Title("").Bind("textTitle", textTitle).Children([&] {
    ui.Image("Stone").At(UiAlign::Top, 0, -74).Size(112, 112).Bind("imgStone", imgStone);
    ui.Label("Best", "", Palette::kBodySize).At(UiAlign::Top, 0, -204).Size(300, 34)
        .TextColor(Palette::Gold()).Bind("textHighCount", textHighCount);
    ui.Button("EnterBtn", FrameText::Get(50047), ButtonStyle::Gold).At(UiAlign::Bottom, 0, 28)
        .Size(300, 64).OnClick([this] { OnClickEnterBtn(); }).Bind("goEnterBtn", goEnterBtn)
        .Children([&] { ui.Image("Scroll", "icon_scroll").At(UiAlign::Left, 16, 0).Size(34, 34); });
    // Covers the same rectangle as the gold button, so only one of the two may be active at a
    // time; this one starts hidden.
    ui.Button("DisabledBtn", FrameText::Get(50047), ButtonStyle::Grey).At(UiAlign::Bottom, 0, 28)
        .Size(300, 64).Grey().Active(false).Bind("goDisabledBtn", goDisabledBtn);
  });
}

void UI_AttributeStoneBox::Set() {
  UserInfo::User* user = UserInfoManager::user();
  // With no user the score falls back to 0 and the rest of the card is still filled.
  highScore = user ? AttributeStoneProgress::HighScore(*user, type) : 0;
  const int element = std::clamp(static_cast<int>(type), 1, 3);
  if (textTitle) textTitle->SetText(FrameText::Get(9018 + element));
  if (imgStone)
    imgStone->SetSprite(UI_ItemCell::IconOf(
        static_cast<E_InventoryItem>(AttributeStoneProgress::StoneCurrency(type))));
  if (textHighCount) textHighCount->SetText(FrameText::Get(40102, {std::to_string(highScore)}));
}

void UI_AttributeStoneBox::OnClickEnterBtn() {
  // A box that has not been given its panel ignores the press.
  if (panel) panel->EnterStage(type);
}
