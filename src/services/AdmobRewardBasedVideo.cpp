/*
 * Plays one rewarded video at a time and turns the ad's events into the caller's callbacks. Show
 * stores the callbacks, creates the ad and starts loading; Update ticks it, and a loaded ad is
 * shown at once. Opening pauses the game and its music, and closing or failing retires the ad and
 * resumes them. A finished ad is kept in retired_ until the next Update, because its own event is
 * still running when it ends.
 */
#include "services/AdmobRewardBasedVideo.h"

#include <utility>

#include "engine/Log.h"
#include "engine/Time.h"
#include "services/ServiceScreens.h"

void AdmobRewardBasedVideo::Show(const std::string& strId, Action OnAdLoaded,
                                 Action OnAdFailedToLoad, Action OnAdOpening, Action OnAdStarted,
                                 Action OnAdRewarded, Action OnAdClosed,
                                 Action OnAdLeavingApplication) {
  if (ad_) {
    engine::Log::Warning("Rewarded video: a video is already playing; the request is refused");
    // Only the new request's callback is told of the refusal; the stored callbacks belong to the
    // video that is playing and stay untouched.
    if (OnAdFailedToLoad) OnAdFailedToLoad();
    return;
  }
  // Stored before LoadAd, so that an event raised during loading already finds them.
  _actionOnAdLoaded = std::move(OnAdLoaded);
  _actionOnAdFailedToLoad = std::move(OnAdFailedToLoad);
  _actionOnAdOpening = std::move(OnAdOpening);
  _actionOnAdStarted = std::move(OnAdStarted);
  _actionOnAdRewarded = std::move(OnAdRewarded);
  _actionOnAdClosed = std::move(OnAdClosed);
  _actionOnAdLeavingApplication = std::move(OnAdLeavingApplication);
  RewardedVideoAd::Events events;
  events.onAdLoaded = [this] { HandleRewardedAdLoaded(); };
  events.onAdFailedToLoad = [this](const std::string& m) { HandleRewardedAdFailedToLoad(m); };
  events.onAdOpening = [this] { HandleRewardedAdOpening(); };
  events.onAdFailedToShow = [this](const std::string& m) { HandleRewardedAdFailedToShow(m); };
  events.onUserEarnedReward = [this](double amount, const std::string& type) {
    HandleUserEarnedReward(amount, type);
  };
  events.onAdClosed = [this] { HandleRewardedAdClosed(); };
  ad_ = std::make_unique<RewardedVideoAd>(strId, std::move(events), gameObject());
  ad_->LoadAd();
}

void AdmobRewardBasedVideo::Update() {
  // No event of the retired ad is on the call stack here, so it can be destroyed now.
  retired_.reset();
  if (ad_) ad_->Tick(engine::Time::unscaledDeltaTime());
}

void AdmobRewardBasedVideo::OnDestroy() {
  // If the object goes away in mid-video, the time scale would otherwise stay at 0.
  Resume();
  ad_.reset();
  retired_.reset();
}

void AdmobRewardBasedVideo::HandleRewardedAdLoaded() {
  if (_actionOnAdLoaded) _actionOnAdLoaded();
  engine::Log::Info("HandleRewardedAdLoaded event received");
  // Tested again because the caller's callback has just run and may have ended the ad.
  if (ad_) ad_->Show();
}

void AdmobRewardBasedVideo::HandleRewardedAdFailedToLoad(const std::string& message) {
  // Copied first, since Retire clears the stored callbacks. Calling it after Retire leaves ad_
  // empty, so the callback may request another video without being refused.
  Action failed = _actionOnAdFailedToLoad;
  Retire();
  if (failed) failed();
  engine::Log::Info("HandleRewardedAdFailedToLoad event received with message: " + message);
}

void AdmobRewardBasedVideo::HandleRewardedAdOpening() {
  if (_actionOnAdOpening) _actionOnAdOpening();
  // Saved before the scale is set to 0, so a game running at speed 2 returns to 2 and not to 1.
  timeScaleBefore_ = engine::Time::timeScale();
  engine::Time::SetTimeScale(0);
  ServiceScreens::Get().StopBgm();
  paused_ = true;
  engine::Log::Info("HandleRewardedAdOpening event received");
}

void AdmobRewardBasedVideo::HandleRewardedAdFailedToShow(const std::string& message) {
  Action failed = _actionOnAdFailedToLoad;
  Retire();
  if (failed) failed();
  // Does nothing if the ad failed before its opening event, as no pause was made.
  Resume();
  engine::Log::Info("HandleRewardedAdFailedToShow event received with message: " + message);
}

void AdmobRewardBasedVideo::HandleUserEarnedReward(double amount, const std::string& type) {
  // A reward does not end the video: the ad and callbacks stay until the close event. The amount
  // and type are only logged.
  if (_actionOnAdRewarded) _actionOnAdRewarded();
  engine::Log::Info("HandleRewardedAdRewarded event received for " + std::to_string(amount) + " " +
                    type);
}

void AdmobRewardBasedVideo::HandleRewardedAdClosed() {
  Action closed = _actionOnAdClosed;
  Retire();
  if (closed) closed();
  Resume();
  engine::Log::Info("HandleRewardedAdClosed event received");
  ServiceScreens::Get().HideLoadingCover();
}

void AdmobRewardBasedVideo::Retire() {
  // Moved and not destroyed, because this runs inside one of the ad's own events. It also empties
  // ad_, which lets Show accept a new request.
  retired_ = std::move(ad_);
  _actionOnAdLoaded = _actionOnAdFailedToLoad = _actionOnAdOpening = _actionOnAdStarted =
      _actionOnAdRewarded = _actionOnAdClosed = _actionOnAdLeavingApplication = nullptr;
}

void AdmobRewardBasedVideo::Resume() {
  // Makes repeated calls harmless and keeps timeScaleBefore_ from being applied when no pause had
  // saved it.
  if (!paused_) return;
  paused_ = false;
  engine::Time::SetTimeScale(timeScaleBefore_);
  ServiceScreens::Get().PlayMainBgm();
}
