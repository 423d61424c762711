#pragma once

#include <string>

#include "services/ChatData.h"

// What the back-end client, the chat and the rewarded video need of the
// screens and the sound: a toast, hiding the loading cover, the music, and
// the chat widgets of the left navigation bar and whether it shows. The popup manager, the
// loading screen, the sound manager and the left bar implement it.
class IServiceScreens {
 public:
  virtual ~IServiceScreens() = default;
  virtual void ToastMessage(const std::string& text) = 0;
  virtual void HideLoadingCover() = 0;
  virtual void StopBgm() = 0;
  // "BGM_Main_1".
  virtual void PlayMainBgm() = 0;
  // The left bar's small chat box, which shows every message.
  virtual void SetChatSmallBox(const ChatData& chat) = 0;
  // True while the large chat panel is open.
  virtual bool IsChatBigBoxActive() = 0;
  virtual void SetChatBigBox(const ChatData& chat) = 0;
  // True while the left navigation bar shows (the system manager's
  // isLeftNaviOn); chat only reaches the bar's boxes then.
  virtual bool IsLeftNaviOn() = 0;
};
