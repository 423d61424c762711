#include "autoplay/AutoPlayVisit.h"

#include "app/InputManager.h"
#include "autoplay/AutoPlayer.h"
#include "engine/Time.h"

bool AutoPlayVisit::Starts(const std::function<bool()>& featureOpen) {
  if (engine::Time::time() < nextStart_) return false;
  if (!featureOpen()) {
    nextStart_ = engine::Time::time() + kRecheckSeconds;
    return false;
  }
  waits_ = 0;
  return true;
}

void AutoPlayVisit::RestFor(float seconds) { nextStart_ = engine::Time::time() + seconds; }

bool AutoPlayVisit::OpenFromMenu(AutoPlayer& player, const char* icon2, const char* icon) {
  if (!InputManager::CanOpenPopup()) {
    --waits_;
    return false;
  }
  // An icon covered for a moment is tried again at the next turn, a few times.
  return player.TapMenuIcon(icon2, icon);
}
