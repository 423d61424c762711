#include "services/ServiceScreens.h"

#include "engine/Log.h"
#include "engine/Loop.h"
#include "player/MissingNeighbour.h"

namespace {

// Unwired: each call is reported by name and does nothing; a toast still reaches the log.
class NoScreens : public IServiceScreens {
 public:
  void ToastMessage(const std::string& text) override {
    engine::Log::Info("Toast: " + text);
    MissingNeighbour::Report("IServiceScreens.ToastMessage");
  }
  void HideLoadingCover() override { MissingNeighbour::Report("IServiceScreens.HideLoadingCover"); }
  void StopBgm() override { MissingNeighbour::Report("IServiceScreens.StopBgm"); }
  void PlayMainBgm() override { MissingNeighbour::Report("IServiceScreens.PlayMainBgm"); }
  void SetChatSmallBox(const ChatData&) override {
    MissingNeighbour::Report("IServiceScreens.SetChatSmallBox");
  }
  bool IsChatBigBoxActive() override {
    MissingNeighbour::Report("IServiceScreens.IsChatBigBoxActive");
    // With no screens there is no open chat box, so callers take their inactive path.
    return false;
  }
  void SetChatBigBox(const ChatData&) override {
    MissingNeighbour::Report("IServiceScreens.SetChatBigBox");
  }
  bool IsLeftNaviOn() override {
    MissingNeighbour::Report("IServiceScreens.IsLeftNaviOn");
    return false;
  }
};

NoScreens noScreens;
IServiceScreens* installedServiceScreens = nullptr;

void ClearAtReset() {
  // Set may run many times; the flag keeps the hook from being added again with each call.
  static bool hooked = false;
  if (hooked) return;
  hooked = true;
  engine::Loop::AddResetHook([] { installedServiceScreens = nullptr; });
}

}  // namespace

IServiceScreens& ServiceScreens::Get() {
  // Set or an engine reset changes the answer, so ask again for each use instead of keeping the
  // reference.
  return installedServiceScreens ? *installedServiceScreens : noScreens;
}

void ServiceScreens::Set(IServiceScreens* screens) {
  ClearAtReset();
  installedServiceScreens = screens;
}
