#include "autoplay/AutoPlay_MainQuest.h"

#include "autoplay/AutoPlayCounters.h"
#include "autoplay/AutoPlayer.h"
#include "engine/GameObject.h"
#include "frame/Popup_Reward.h"
#include "player/UserInfoManager.h"
#include "screens/meta/UI_MainQuestMini.h"

namespace {

int StepNow() {
  const auto& main = UserInfoManager::quest().mainQuest;
  return main ? main->idx : 0;
}

}  // namespace

bool AutoPlay_MainQuest::Act(AutoPlayer& player) {
  if (claimed_) {
    claimed_ = false;
    // Counted once the step has moved on: a tap the widget refused claims nothing.
    if (StepNow() != stepBefore_) AutoPlayCounters::Count("actions", "mainQuestClaims");
    // The reward popup the claim opened.
    if (Popup_Reward* reward = AutoPlayer::ShownOne<Popup_Reward>())
      return player.Tap(reward->gameObject()->FindChild("Window/CloseBtn"), "Popup_Reward");
    return false;
  }
  UI_MainQuestMini* mini = AutoPlayer::ShownOne<UI_MainQuestMini>();
  if (!mini || !mini->isReady()) return false;
  stepBefore_ = StepNow();
  if (!player.Tap(mini->button, "UI_MainQuestMini")) return false;
  claimed_ = true;
  return true;
}
