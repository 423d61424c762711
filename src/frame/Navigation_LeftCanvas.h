#pragma once

#include "engine/Component.h"

class IChatPanel;
class ScreenBuilder;
class UI_ChatSmallBox;

// The left bar of the navigation frame: the one-line chat ticker, which
// opens the large chat panel when pressed. While it exists the chat writes
// into it (the system manager's isLeftNaviOn).
class Navigation_LeftCanvas : public engine::Component {
 public:
  UI_ChatSmallBox* chatSmallBox = nullptr;

  // The large chat panel (PopupManager.chatting), installed by its screen; null while none is.
  static IChatPanel* chatPanel();
  static void SetChatPanel(IChatPanel* panel);

  void Build(ScreenBuilder& ui);
  void OnClickChatBox();
  void ResetMessages() {}
  void SendMessage() {}

 protected:
  void Awake() override;
};
