/*
 * Shows one chat line in two reused labels. An empty sender name marks a system line, which gets a
 * fixed label and one colour for both texts; any other line shows the sender's name in its rank
 * colour.
 */
#include "frame/UI_ChatSmallBox.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "services/ChatData.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/StyleManager.h"

namespace {

constexpr int kSystemLabel = 99015;

}  // namespace

void UI_ChatSmallBox::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(420, 44);
  ui.Image("Back", "panel_dark").Fill().Color({0, 0, 0, 0.5f}).Raycast(false);
  ui.Label("Name", "", Palette::kSmallSize).At(UiAlign::Left, 10, 0).Size(130, 40).Plain()
      .NoWrap().BestFit(12, Palette::kSmallSize).Align(engine::TextAnchor::MiddleLeft)
      .Bind("textName", textName);
  ui.Label("Message", "", Palette::kSmallSize).Fill(146, 2, 8, 2).Plain().NoWrap()
      .Align(engine::TextAnchor::MiddleLeft).Bind("textMsg", textMsg);
}

void UI_ChatSmallBox::SetMessage(const ChatData& chat) {
  // Returning here leaves the previous line on screen as it was.
  if (chat.rank == ChatData::kClearMarker) return;
  gameObject()->SetActive(true);
  if (!chat.name.empty()) {
    textName->SetText(chat.name);
    // Both branches set this flag on both labels, since a label may still carry the value from a
    // line of the other kind.
    textName->SetPlayerWritten(true);
    textMsg->SetPlayerWritten(true);
    // Names fall back to gold when there is no style manager.
    StyleManager* style = StyleManager::Exists() ? StyleManager::Instance() : nullptr;
    textName->SetColor(style ? style->GetColorByRank(chat.rank) : Palette::Gold());
    textMsg->SetText(chat.msg);
    textMsg->SetColor(Palette::Text());
    return;
  }
  // For system lines rank picks only the colour: 1 is red, anything else orange.
  engine::Color system = chat.rank == 1 ? engine::Color(1, 0, 0, 1) : engine::Color(1, 0.8f, 0, 1);
  textName->SetText(FrameText::Get(kSystemLabel));
  // The chat service's own lines are shown as it sent them.
  textName->SetPlayerWritten(false);
  textMsg->SetPlayerWritten(true);
  textName->SetColor(system);
  textMsg->SetText(chat.msg);
  textMsg->SetColor(system);
}
