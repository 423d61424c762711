#include "autoplay/AutoPlay_MainQuest.h"

#include "autoplay/AutoPlayCounters.h"
#include "autoplay/AutoPlayer.h"
#include "engine/GameObject.h"
#include "frame/Popup_Reward.h"
#include "screens/meta/UI_MainQuestMini.h"

bool AutoPlay_MainQuest::Act(AutoPlayer& player) {
  if (claimed_) {
    claimed_ = false;
    // The reward popup the claim opened.
    if (Popup_Reward* reward = AutoPlayer::ShownOne<Popup_Reward>())
      return player.Tap(reward->gameObject()->FindChild("Window/CloseBtn"), "Popup_Reward");
    return false;
  }
  UI_MainQuestMini* mini = AutoPlayer::ShownOne<UI_MainQuestMini>();
  if (!mini || !mini->isReady()) return false;
  if (!player.Tap(mini->button, "UI_MainQuestMini")) return false;
  AutoPlayCounters::Count("actions", "mainQuestClaims");
  claimed_ = true;
  return true;
}
