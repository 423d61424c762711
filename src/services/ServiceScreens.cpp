#include "services/ServiceScreens.h"

#include "engine/Log.h"
#include "engine/Loop.h"

namespace {

class NoScreens : public IServiceScreens {
 public:
  void ToastMessage(const std::string& text) override { engine::Log::Info("Toast: " + text); }
  void HideLoadingCover() override {}
  void StopBgm() override {}
  void PlayMainBgm() override {}
  void SetChatSmallBox(const ChatData&) override {}
  bool IsChatBigBoxActive() override { return false; }
  void SetChatBigBox(const ChatData&) override {}
  bool IsLeftNaviOn() override { return false; }
};

NoScreens noScreens;
IServiceScreens* installed = nullptr;

void ClearAtReset() {
  static bool hooked = false;
  if (hooked) return;
  hooked = true;
  engine::Loop::AddResetHook([] { installed = nullptr; });
}

}  // namespace

IServiceScreens& ServiceScreens::Get() {
  return installed ? *installed : noScreens;
}

void ServiceScreens::Set(IServiceScreens* screens) {
  ClearAtReset();
  installed = screens;
}
