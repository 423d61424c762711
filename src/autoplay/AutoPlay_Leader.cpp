/*
 * Visits the troop formation to choose the leader the main quest asks for and to look at the type
 * information. Act opens the screen, then goes through leader, chart, closing the chart and
 * closing the screen; if the screen vanishes on the way, it rests. Each step sets its successor
 * before acting, so no press is repeated within a visit. leaderPressed_ carries the result of the
 * leader press to the next step, where the change is checked.
 */
#include "autoplay/AutoPlay_Leader.h"

#include <string>

#include "app/InputManager.h"
#include "autoplay/AutoPlayControls.h"
#include "autoplay/AutoPlayCounters.h"
#include "autoplay/AutoPlayer.h"
#include "data/DatabaseQuest/MainQuest.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "player/E_Quest.h"
#include "player/LimitationManager.h"
#include "player/RecordTables.h"
#include "player/UserInfoManager.h"
#include "screens/growth/Popup_TroopFormationNew.h"

namespace {

constexpr const char* kLeaderTroopScreen = "Popup_TroopFormationNew";

// The leader the main quest asks for now (its count names the leader), or -1.
int AskedLeader() {
  // The quest's count is read as a leader only for this quest type; for others it would mean
  // something else.
  if (AutoPlayer::MainQuestAsks() != E_Quest::changeLeader) return -1;
  auto row = RecordTables::MainQuest(UserInfoManager::quest().mainQuest->idx);
  return row ? row->quest_count : -1;
}

// Gives -1 while there is no user record.
int LeaderNow() {
  UserInfoManager* records = UserInfoManager::Instance();
  UserInfo* record = records ? records->userInfo() : nullptr;
  return record ? record->inventory.GetNowTroop().leader : -1;
}

// Accepts only leaders 0 to 2. If 2 is asked and 0 leads, it is true, and it turns false as soon
// as 2 leads; OpenChart relies on that.
bool WantsLeader() {
  int asked = AskedLeader();
  return asked >= 0 && asked < 3 && asked != LeaderNow();
}

}  // namespace

void AutoPlay_Leader::Rest() {
  step_ = Step::rest;
  nextStart_ = engine::Time::time() + kRestSeconds;
}

bool AutoPlay_Leader::Act(AutoPlayer& player) {
  switch (step_) {
    case Step::rest: {
      LimitationManager* limits = LimitationManager::Instance();
      if (engine::Time::time() < nextStart_ || !limits || !limits->troopFormation) return false;
      bool chartAsked = AutoPlayer::MainQuestAsks() == E_Quest::openWeaknessPopup;
      // The chart is worth one visit even when no quest asks for it; after that, only a quest
      // brings the player here.
      if (!WantsLeader() && !chartAsked && chartSeen_) {
        nextStart_ = engine::Time::time() + kRestSeconds;
        return false;
      }
      step_ = Step::open;
      waits_ = 0;
      return Open(player);
    }
    case Step::open:
      return Open(player);
    default:
      break;
  }
  Popup_TroopFormationNew* troop = AutoPlayer::ShownOne<Popup_TroopFormationNew>();
  if (!troop) {
    Rest();
    return false;
  }
  switch (step_) {
    case Step::leader:
      return ChooseLeader(player, *troop);
    case Step::chart:
      return OpenChart(player, *troop);
    case Step::closeChart:
      step_ = Step::close;
      // If the chart did not come up, chartSeen_ stays false and a later visit tries again.
      if (!AutoPlayer::Shown(troop->goPopupTypeInformation)) return false;
      chartSeen_ = true;
      AutoPlayCounters::Count("actions", "typeInfoViews");
      return player.Tap(AutoPlayControls::Find(troop->goPopupTypeInformation, "Close"), kLeaderTroopScreen);
    default:
      Rest();
      return player.Tap(troop->trCloseBtn->gameObject(), kLeaderTroopScreen);
  }
}

// When the screen is already up, this only moves the step on, and the leader is chosen in the next
// call.
bool AutoPlay_Leader::Open(AutoPlayer& player) {
  if (AutoPlayer::ShownOne<Popup_TroopFormationNew>()) {
    step_ = Step::leader;
    return false;
  }
  // While a boss fight bans the screens the attempt waits rather than counting as refused.
  if (!InputManager::CanOpenPopup()) return false;
  // Allows kMaxWaits presses of the menu icon, then rests.
  if (++waits_ > kMaxWaits) {
    Rest();
    return false;
  }
  return player.TapMenuIcon("troopIcon2", "troopIcon");
}

bool AutoPlay_Leader::ChooseLeader(AutoPlayer& player, Popup_TroopFormationNew& troop) {
  step_ = Step::chart;
  if (!WantsLeader()) return false;
  // The card is found by name, so leader 2 is LeaderBtn2.
  engine::GameObject* card =
      AutoPlayControls::Find(troop.gameObject(), "LeaderBtn" + std::to_string(AskedLeader()));
  leaderPressed_ = player.Tap(card, kLeaderTroopScreen);
  return leaderPressed_;
}

// Runs a call after the leader press, which gives the change time to show in the inventory before
// it is counted.
bool AutoPlay_Leader::OpenChart(AutoPlayer& player, Popup_TroopFormationNew& troop) {
  step_ = Step::close;
  // Counted once the troop holds the leader the press asked for.
  if (leaderPressed_ && !WantsLeader()) AutoPlayCounters::Count("actions", "leaderChanges");
  // Cleared even when the change did not show, so it cannot be counted in a later visit.
  leaderPressed_ = false;
  if (chartSeen_ && AutoPlayer::MainQuestAsks() != E_Quest::openWeaknessPopup) return false;
  if (!player.Tap(AutoPlayControls::Find(troop.gameObject(), "TypeInfoBtn"), kLeaderTroopScreen))
    return false;
  // Only a press that landed replaces close with closeChart, as otherwise there is no chart to
  // close.
  step_ = Step::closeChart;
  return true;
}
