#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "services/RewardedVideoAd.h"

// Plays one rewarded video for a caller: loads it, shows it as soon as it
// has loaded, pauses the game and its music while it plays, and reports to
// the caller in the order callers rely on (loaded; failed to load or show;
// opening; rewarded; closed). One request at a time: a request made while
// another runs is refused through its failure callback. Whatever way a
// video ends after it opened, the time scale and the music come back.
class AdmobRewardBasedVideo : public engine::Component {
 public:
  using Action = std::function<void()>;

  void Show(const std::string& strId, Action OnAdLoaded, Action OnAdFailedToLoad,
            Action OnAdOpening, Action OnAdStarted, Action OnAdRewarded, Action OnAdClosed,
            Action OnAdLeavingApplication);
  bool busy() const { return ad_ != nullptr; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const std::string& message);
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow(const std::string& message);
  void HandleUserEarnedReward(double amount, const std::string& type);
  void HandleRewardedAdClosed();
  // Ends the request (its ad is let go next frame, outside its own call).
  void Retire();
  // The game runs on as before the video.
  void Resume();

  std::unique_ptr<RewardedVideoAd> ad_;
  std::unique_ptr<RewardedVideoAd> retired_;
  Action _actionOnAdLoaded;
  Action _actionOnAdFailedToLoad;
  Action _actionOnAdOpening;
  Action _actionOnAdStarted;
  Action _actionOnAdRewarded;
  Action _actionOnAdClosed;
  Action _actionOnAdLeavingApplication;
  bool paused_ = false;
  float timeScaleBefore_ = 1;
};
