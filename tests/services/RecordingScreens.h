#pragma once

#include <string>
#include <vector>

#include "app/SystemManager.h"
#include "services/IServiceScreens.h"

namespace test {

// Stands in for the screens: records toasts, music and chat deliveries.
class RecordingScreens : public IServiceScreens {
 public:
  std::vector<std::string> toasts;
  std::vector<std::string> music;  // "stop", "main"
  int coverHidden = 0;
  std::vector<ChatData> smallBox;
  std::vector<ChatData> bigBox;
  bool bigBoxActive = false;

  void ToastMessage(const std::string& text) override { toasts.push_back(text); }
  void HideLoadingCover() override { ++coverHidden; }
  void StopBgm() override { music.push_back("stop"); }
  void PlayMainBgm() override { music.push_back("main"); }
  void SetChatSmallBox(const ChatData& chat) override { smallBox.push_back(chat); }
  bool IsChatBigBoxActive() override { return bigBoxActive; }
  void SetChatBigBox(const ChatData& chat) override { bigBox.push_back(chat); }
  // As the left bar answers it.
  bool IsLeftNaviOn() override {
    return SystemManager::Exists() && SystemManager::Instance()->isLeftNaviOn;
  }
};

}  // namespace test
