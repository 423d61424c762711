#include "frame/Navigation_LeftCanvas.h"

#include "app/SystemManager.h"
#include "engine/GameObject.h"
#include "frame/IChatPanel.h"
#include "frame/UI_ChatSmallBox.h"
#include "player/MissingNeighbour.h"
#include "ui/ScreenBuilder.h"

void Navigation_LeftCanvas::Build(ScreenBuilder& ui) {
  ui.Root().Fill();
  // Just above the bottom bar, below the battle field's card rows.
  ui.Button("ChatBox", "", ButtonStyle::Grey).At(UiAlign::BottomLeft, 130, 136).Size(440, 44)
      .OnClick([this] { OnClickChatBox(); }).Children([&] {
        ui.Widget<UI_ChatSmallBox>("ChatSmallBox").At(UiAlign::Center).Size(428, 40)
            .Bind("chatSmallBox", chatSmallBox);
      });
}

void Navigation_LeftCanvas::Awake() {
  if (SystemManager::Exists()) SystemManager::Instance()->isLeftNaviOn = true;
}

namespace {

// Not owned: the meta screens' panel lives for the whole run.
IChatPanel* installedChatPanel = nullptr;

}  // namespace

IChatPanel* Navigation_LeftCanvas::chatPanel() {
  return installedChatPanel;
}

void Navigation_LeftCanvas::SetChatPanel(IChatPanel* panel) {
  installedChatPanel = panel;
}

void Navigation_LeftCanvas::OnClickChatBox() {
  if (IChatPanel* panel = chatPanel())
    panel->Show();
  else
    MissingNeighbour::Report("UI_ChatBigBox (PopupManager.chatting)");
}
