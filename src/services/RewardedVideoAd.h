#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"

// Stands in for one rewarded advertisement of the video service: it loads
// in the next frame, and once shown covers the screen with an overlay for a
// few seconds of real time, then grants its reward and closes. What happens
// can be set (tests, and a player who wants to try the failure paths):
// every ad made afterwards follows the outcome set. Events are raised from
// Tick, on the main thread.
class RewardedVideoAd {
 public:
  enum class Outcome { Rewarded, FailToLoad, FailToShow, ClosedEarly };
  struct Events {
    std::function<void()> onAdLoaded;
    std::function<void(const std::string& message)> onAdFailedToLoad;
    std::function<void()> onAdOpening;
    std::function<void(const std::string& message)> onAdFailedToShow;
    std::function<void(double amount, const std::string& type)> onUserEarnedReward;
    std::function<void()> onAdClosed;
  };

  static constexpr float kDefaultPlaySeconds = 3;

  static void SetOutcome(Outcome outcome);
  static Outcome outcome();
  static void SetPlaySeconds(float seconds);

  RewardedVideoAd(std::string unitId, Events events, engine::GameObject* overlayParent);
  ~RewardedVideoAd();
  RewardedVideoAd(const RewardedVideoAd&) = delete;
  RewardedVideoAd& operator=(const RewardedVideoAd&) = delete;

  void LoadAd();
  bool IsLoaded() const { return state_ == State::Loaded; }
  void Show();
  // Advances the ad by a frame of real time.
  void Tick(float unscaledDelta);
  // Loading or playing.
  bool busy() const { return state_ == State::Loading || state_ == State::Playing; }

 private:
  enum class State { Idle, Loading, Loaded, Playing, Done };
  void OpenOverlay();
  void CloseOverlay();

  std::string unitId_;
  Events events_;
  Outcome outcome_;
  State state_ = State::Idle;
  float left_ = 0;
  engine::Handle<engine::GameObject> overlayParent_;
  engine::Handle<engine::GameObject> overlay_;
};
