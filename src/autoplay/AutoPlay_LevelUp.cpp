#include "autoplay/AutoPlay_LevelUp.h"

#include "autoplay/AutoPlayCounters.h"
#include "autoplay/AutoPlayer.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "frame/Navigation_TopCanvas.h"
#include "screens/growth/Popup_LevelUp.h"

bool AutoPlay_LevelUp::Act(AutoPlayer& player) {
  if (Popup_LevelUp* popup = AutoPlayer::ShownOne<Popup_LevelUp>()) {
    if (shownAt_ < 0) shownAt_ = engine::Time::time();
    if (engine::Time::time() < shownAt_ + kLookSeconds) return true;  // a moment to look
    shownAt_ = -1;
    return player.Tap(popup->closeBtn, "Popup_LevelUp");
  }
  shownAt_ = -1;
  Navigation_TopCanvas* top = AutoPlayer::ShownOne<Navigation_TopCanvas>();
  if (!top || !AutoPlayer::Shown(top->goLevelUpBtn)) return false;
  if (!player.Tap(top->goLevelUpBtn, "Navigation_TopCanvas")) return false;
  AutoPlayCounters::Count("actions", "levelUps");
  return true;
}
