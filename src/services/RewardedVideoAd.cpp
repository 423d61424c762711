/*
 * Simulates a rewarded video as a small state machine: LoadAd starts loading, the next Tick
 * reports loaded or failed, Show starts playback, and later Ticks count down to the closing
 * events. The outcome is copied when the ad is made, while the play length is read from the
 * file-wide setting when it is shown.
 */
#include "services/RewardedVideoAd.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

RewardedVideoAd::Outcome nextOutcome = RewardedVideoAd::Outcome::Rewarded;
float playSeconds = RewardedVideoAd::kDefaultPlaySeconds;

}  // namespace

void RewardedVideoAd::SetOutcome(Outcome outcome) {
  nextOutcome = outcome;
}
RewardedVideoAd::Outcome RewardedVideoAd::outcome() {
  return nextOutcome;
}
void RewardedVideoAd::SetPlaySeconds(float seconds) {
  playSeconds = seconds;
}

RewardedVideoAd::RewardedVideoAd(std::string unitId, Events events,
                                 engine::GameObject* overlayParent)
    : unitId_(std::move(unitId)),
      events_(std::move(events)),
      outcome_(nextOutcome),
      overlayParent_(overlayParent) {}

RewardedVideoAd::~RewardedVideoAd() {
  // An ad destroyed while playing takes its overlay with it; no close event is raised.
  CloseOverlay();
}

void RewardedVideoAd::LoadAd() {
  state_ = State::Loading;
}

void RewardedVideoAd::Show() {
  // Ignored unless loaded, so calling Show right after LoadAd, before a Tick, does nothing.
  if (state_ != State::Loaded) return;
  if (outcome_ == Outcome::FailToShow) {
    // The state changes before the event is raised, so a handler that calls LoadAd again does not
    // have its new state overwritten.
    state_ = State::Done;
    if (events_.onAdFailedToShow) events_.onAdFailedToShow("the video could not be played");
    return;
  }
  state_ = State::Playing;
  left_ = playSeconds;
  OpenOverlay();
  if (events_.onAdOpening) events_.onAdOpening();
}

void RewardedVideoAd::Tick(float unscaledDelta) {
  if (state_ == State::Loading) {
    if (outcome_ == Outcome::FailToLoad) {
      state_ = State::Done;
      if (events_.onAdFailedToLoad) events_.onAdFailedToLoad("no video is available");
      return;
    }
    state_ = State::Loaded;
    if (events_.onAdLoaded) events_.onAdLoaded();
    return;
  }
  if (state_ != State::Playing) return;
  left_ -= unscaledDelta;
  // An early close skips the rest once less than half is left: with 3 seconds, the frame that
  // brings left_ below 1.5 ends the video, and no reward follows.
  if (outcome_ == Outcome::ClosedEarly && left_ < playSeconds / 2) left_ = 0;
  if (left_ > 0) return;
  state_ = State::Done;
  CloseOverlay();
  // The reward is raised before the close, so a close handler can tell whether it was earned.
  if (outcome_ == Outcome::Rewarded && events_.onUserEarnedReward)
    events_.onUserEarnedReward(1, "Reward");
  if (events_.onAdClosed) events_.onAdClosed();
}

void RewardedVideoAd::OpenOverlay() {
  // Without a parent the video still runs its time and raises its events, only with nothing drawn.
  if (!overlayParent_ || overlay_) return;
  engine::GameObject* overlay =
      engine::GameObject::Create("RewardedVideo " + unitId_, overlayParent_.get());
  overlay_ = overlay;
  auto* canvas = overlay->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(32000);
  overlay->transform().SetStretch();
  auto* cover = overlay->AddComponent<engine::Image>();
  cover->SetColor(engine::Color{0, 0, 0, 0.92f});
  engine::GameObject* label = engine::GameObject::Create("Label", overlay);
  label->transform().SetStretch();
  auto* text = label->AddComponent<engine::Text>("Rewarded video");
  text->SetFontSize(40);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
}

void RewardedVideoAd::CloseOverlay() {
  if (engine::GameObject* overlay = overlay_.get()) engine::GameObject::Destroy(overlay);
  overlay_.reset();
}
