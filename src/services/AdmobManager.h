#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "player/E_Ad.h"

class AdmobRewardBasedVideo;

// Rewarded videos by placement: maps each placement to its ad unit and
// hands a request with the caller's callbacks to the rewarded-video player
// on the same object. The callers grant the rewards themselves, on
// OnAdRewarded only.
class AdmobManager : public engine::Component {
 public:
  using Action = std::function<void()>;

  static inline AdmobManager* Instance = nullptr;

  // The ad unit of each placement (settings of the video service).
  std::map<E_Ad, std::string> _dicRewardTypeId = {
      {E_Ad::buff1, "local-rewarded-buff1"}, {E_Ad::buff2, "local-rewarded-buff2"},
      {E_Ad::buff3, "local-rewarded-buff3"}, {E_Ad::buff4, "local-rewarded-buff4"},
      {E_Ad::dia1, "local-rewarded-dia1"},   {E_Ad::sweep, "local-rewarded-sweep"},
  };
  AdmobRewardBasedVideo* _AdmobRewardBasedVideo = nullptr;
  std::vector<std::string> _arrTestDeviceId = {"local-test-device"};

  // Placements buff1 to dia1 play; any other is ignored. Without a running
  // manager the request fails at once (OnAdFailedToLoad).
  // The video player lives for the whole run, made by the first screen that plays one;
  // every screen with a video calls this before Show.
  static AdmobManager* EnsurePlayer();

  static void Show(E_Ad eRewadType, Action OnAdLoaded, Action OnAdFailedToLoad, Action OnAdOpening,
                   Action OnAdStarted, Action OnAdRewarded, Action OnAdClosed,
                   Action OnAdLeavingApplication);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};
