#pragma once

#include "services/IServiceScreens.h"

// The frame's answer to what the back-end client, the chat and the rewarded
// video ask of the screens: toasts go to the popup manager, the loading
// cover is the data-loading overlay, music is the sound manager's, and the
// chat boxes are the left navigation bar's.
class FrameServiceScreens : public IServiceScreens {
 public:
  static FrameServiceScreens& Get();

  void ToastMessage(const std::string& text) override;
  void HideLoadingCover() override;
  void StopBgm() override;
  void PlayMainBgm() override;
  void SetChatSmallBox(const ChatData& chat) override;
  bool IsChatBigBoxActive() override;
  void SetChatBigBox(const ChatData& chat) override;
  bool IsLeftNaviOn() override;
};
