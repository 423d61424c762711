#include "autoplay/AutoPlay_LevelUp.h"

#include "app/InputManager.h"
#include "autoplay/AutoPlayCounters.h"
#include "autoplay/AutoPlayer.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "frame/Navigation_TopCanvas.h"
#include "player/UserInfoManager.h"
#include "screens/growth/Popup_LevelUp.h"

bool AutoPlay_LevelUp::Act(AutoPlayer& player) {
  if (Popup_LevelUp* popup = AutoPlayer::ShownOne<Popup_LevelUp>()) {
    if (shownAt_ < 0) shownAt_ = engine::Time::time();
    if (engine::Time::time() < shownAt_ + kLookSeconds) return true;  // a moment to look
    shownAt_ = -1;
    return player.Tap(popup->closeBtn, "Popup_LevelUp");
  }
  shownAt_ = -1;
  const UserInfo::User* user = UserInfoManager::user();
  if (!user) return false;
  // Counted by the levels the presses made, not by the presses.
  if (levelBefore_ > 0 && user->nowLevel > levelBefore_)
    AutoPlayCounters::Count("actions", "levelUps", user->nowLevel - levelBefore_);
  levelBefore_ = 0;
  // During a boss fight the press is refused: wait for it to end.
  if (!InputManager::CanOpenPopup()) return false;
  Navigation_TopCanvas* top = AutoPlayer::ShownOne<Navigation_TopCanvas>();
  if (!top || !AutoPlayer::Shown(top->goLevelUpBtn)) return false;
  if (!player.Tap(top->goLevelUpBtn, "Navigation_TopCanvas")) return false;
  levelBefore_ = user->nowLevel;
  return true;
}
