/*
 * Plays one tier battle per round, going from the stage through the profile popup into the battle
 * scene and back. Act first checks how long the current step has lasted, then calls the method for
 * step_; each method moves on only when the screen shows that its part is done. Steps that wait
 * return true on purpose: AutoPlayer drops its focus on false, and without focus it calls no task
 * outside Stage_v1. Each change of step must also set stepSince_, since the time limits are
 * measured from it.
 */
#include "autoplay/AutoPlay_TierBattle.h"

#include "autoplay/AutoPlayCounters.h"
#include "autoplay/AutoPlayer.h"
#include "battle/views/modes/TierBattle_TopCanvas.h"
#include "core/DateTime.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/PopupManager.h"
#include "frame/Popup_Reward.h"
#include "player/LimitationManager.h"
#include "player/TierPromotion.h"
#include "player/TierReward.h"
#include "player/UserInfoManager.h"
#include "screens/growth/Popup_UserProfile.h"

namespace {

constexpr float kTierStepPatience = 30;       // seconds a menu step waits for its screen
constexpr float kBattlePatience = 600;    // a battle that never shows its result is left

bool InTierScene(const char* name) {
  return engine::SceneManager::activeSceneName() == name;
}

}  // namespace

void AutoPlay_TierBattle::Rest() {
  step_ = Step::idle;
  nextRound_ = engine::Time::time() + kRestSeconds;
}

bool AutoPlay_TierBattle::Act(AutoPlayer& player) {
  // The limit depends on the step: 31 seconds in the profile step ends the round, while the same
  // time in a battle is well within its 600.
  float patience = step_ == Step::battle ? kBattlePatience : kTierStepPatience;
  if (step_ != Step::idle && engine::Time::time() - stepSince_ > patience) {
    // A round that lost its way ends; the back key closes what it left open.
    player.BackKey();
    Rest();
    return true;
  }
  switch (step_) {
    case Step::idle:
      return StartRound(player);
    case Step::profile:
      return Profile(player);
    case Step::tierTab:
      return TierTab(player);
    case Step::battle:
      return Battle(player);
    case Step::back:
      return Back(player);
  }
  return false;
}

bool AutoPlay_TierBattle::StartRound(AutoPlayer& player) {
  // Returning false here lets the other tasks have their turn while this one rests or another
  // scene is active.
  if (engine::Time::time() < nextRound_ || !InTierScene("Stage_v1")) return false;
  UserInfo::User* user = UserInfoManager::user();
  LimitationManager* limits = LimitationManager::Instance();
  Navigation_TopCanvas* top = Navigations::top();
  // A claimable tier reward is reason enough to start even when the battle can't be entered yet,
  // because TierTab claims it before trying the door. If a condition fails, the checks are put off
  // for a full rest.
  if (!user || !limits || !top || !top->rtProfileParent || !limits->tierRewardOrBattle ||
      !TierPromotion::CanChallenge(*user) || !(TierReward::CanEnterTierBattle(DateTime::UtcNow()) ||
                                             TierReward::IsClaimable(DateTime::UtcNow()))) {
    nextRound_ = engine::Time::time() + kRestSeconds;
    return false;
  }
  // A tap that doesn't land leaves nextRound_ alone, so the next turn tries again without a rest.
  if (!player.Tap(top->rtProfileParent->gameObject()->FindChild("Profile"), "Navigation_TopCanvas"))
    return false;
  step_ = Step::profile;
  stepSince_ = engine::Time::time();
  return true;
}

bool AutoPlay_TierBattle::Profile(AutoPlayer& player) {
  Popup_UserProfile* profile = AutoPlayer::ShownOne<Popup_UserProfile>();
  if (!profile) return true;  // still opening
  if (!player.Tap(profile->tabBtns[1], "Popup_UserProfile")) return true;
  step_ = Step::tierTab;
  stepSince_ = engine::Time::time();
  return true;
}

bool AutoPlay_TierBattle::TierTab(AutoPlayer& player) {
  Popup_UserProfile* profile = AutoPlayer::ShownOne<Popup_UserProfile>();
  if (!profile || !AutoPlayer::Shown(profile->tierBattleBtn)) return true;
  // The day's tier reward is taken before the battle opens.
  Popup_Reward* reward = PopupManager::reward();
  if (reward && reward->isShown()) {
    player.Tap(reward->gameObject()->FindChild("Window/CloseBtn"), "Popup_Reward");
    return true;
  }
  // The reward button is pressed until entry is allowed. stepSince_ stays as it was, so claiming,
  // closing the reward popup and entering share one 30-second limit.
  if (!TierReward::CanEnterTierBattle(DateTime::UtcNow())) {
    player.Tap(profile->tierRewardBtn, "Popup_UserProfile");
    return true;
  }
  if (!player.Tap(profile->tierBattleBtn, "Popup_UserProfile")) return true;
  // A refused door leaves the profile open; the battle scene shows whether it took.
  step_ = Step::battle;
  stepSince_ = engine::Time::time();
  return true;
}

bool AutoPlay_TierBattle::Battle(AutoPlayer& player) {
  if (!InTierScene("TierBattle_v1")) {
    // The profile also stays visible for a moment after an accepted press, so only after 5 seconds
    // does it count as a refusal.
    if (AutoPlayer::ShownOne<Popup_UserProfile>() && engine::Time::time() - stepSince_ > 5) {
      player.BackKey();  // refused: close the profile
      Rest();
    }
    return true;
  }
  TierBattle_TopCanvas* canvas = TierBattle_TopCanvas::Instance();
  if (!canvas) return true;
  // Battle runs many times during one fight; the flag limits it to one entry and is cleared when
  // the result popup is pressed away.
  if (!counted_) {
    AutoPlayCounters::Count("modes", "tierBattle", "entries");
    counted_ = true;
  }
  bool won = AutoPlayer::Shown(canvas->goPopupSuccess);
  engine::GameObject* popup = won ? canvas->goPopupSuccess
                                  : AutoPlayer::Shown(canvas->goPopupFailed) ? canvas->goPopupFailed
                                                                            : nullptr;
  if (!popup) return true;
  if (won) AutoPlayCounters::Count("modes", "tierBattle", "wins");
  UserInfo::User* user = UserInfoManager::user();
  if (user) AutoPlayCounters::Best("modes", "tierBattle", "best", user->userTier);
  // Only a tap that lands leaves this step; otherwise the next Act finds the popup again and
  // retries.
  if (player.Tap(popup->FindChild("Window/OkBtn"), "TierBattle_TopCanvas")) {
    counted_ = false;
    step_ = Step::back;
    stepSince_ = engine::Time::time();
  }
  return true;
}

bool AutoPlay_TierBattle::Back(AutoPlayer& player) {
  if (!InTierScene("Stage_v1")) return true;
  // The stage reopens the profile at its tier tab; close it.
  if (AutoPlayer::ShownOne<Popup_UserProfile>()) {
    player.BackKey();
    Rest();
    return true;
  }
  // The clock started at the press on the result popup, so these 10 seconds include the change of
  // scene. If no profile has appeared by then, there is nothing to close.
  if (engine::Time::time() - stepSince_ > 10) Rest();
  return true;
}
