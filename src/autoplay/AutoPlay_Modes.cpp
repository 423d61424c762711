/*
 * Plays special battles in rounds. StartRound begins at most one activity, trying the raid first,
 * then the stage select, then the sweep, and the step it sets tells later Act calls which handler
 * carries on. A handler whose screen or scene has not appeared leaves the step as it is and looks
 * again on the next call. Rest ends a round and holds off the next. stepSince_ is the shared
 * clock: several handlers restart it as they progress, and Act drops a round whose clock has run
 * too long.
 */
#include "autoplay/AutoPlay_Modes.h"

#include <climits>

#include "autoplay/AutoPlayCounters.h"
#include "autoplay/AutoPlayer.h"
#include "player/E_Quest.h"
#include "battle/views/modes/Popup_Raid.h"
#include "battle/views/stage/Popup_StageSelect.h"
#include "battle/views/stage/Popup_SweepBattle.h"
#include "battle/views/modes/Raid_TopCanvas.h"
#include "battle/views/stage/StageBattleField.h"
#include "battle/views/modes/UI_RaidSLobby.h"
#include "battle/views/stage/UI_StageButton.h"
#include "battle/views/stage/UI_StageSelectButton.h"
#include "core/DateTime.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/Popup_Reward.h"
#include "frame/PopupManager.h"
#include "frame/UI_NaviIcon.h"
#include "player/LimitationManager.h"
#include "player/RaidSchedule.h"
#include "player/SweepRules.h"
#include "player/UserInfoManager.h"

namespace {

constexpr float kStepPatience = 20;  // seconds a step waits for its screen before giving up

bool InScene(const char* name) {
  return engine::SceneManager::activeSceneName() == name;
}

// Digits are counted before parsing because std::stoll throws when the value does not fit. Any
// 18-digit number fits a long long, whose maximum has 19 digits, so a score of 19 digits or more
// is recorded as LLONG_MAX.
long long ScoreValue(const BigInteger& score) {
  std::string digits = score.ToString();
  return digits.size() > 18 ? LLONG_MAX : std::stoll(digits);
}

engine::GameObject* ParentOf(engine::Text* text) {
  return text ? text->gameObject()->parent() : nullptr;
}

}  // namespace

void AutoPlay_Modes::Rest() {
  step_ = Step::idle;
  nextRound_ = engine::Time::time() + kRestSeconds;
}

bool AutoPlay_Modes::Act(AutoPlayer& player) {
  // The limit is 20 * 10 = 200 seconds since stepSince_ was last set, not since the round began:
  // with the clock set at 500, the round is dropped on the first call after 700.
  if (step_ != Step::idle && engine::Time::time() - stepSince_ > kStepPatience * 10) {
    // A round that lost its way ends; the back key closes what it left open.
    player.BackKey();
    Rest();
    return true;
  }
  switch (step_) {
    case Step::idle:
      return StartRound(player);
    case Step::lobby:
      return Lobby(player);
    case Step::raidTab:
      return RaidTab(player);
    case Step::raid:
      return Raid(player);
    case Step::back:
      return Back(player);
    case Step::stageSelect:
      return StageSelect(player);
    case Step::sweep:
      return Sweep(player);
    case Step::sweepReward:
      return SweepReward(player);
  }
  return false;
}

bool AutoPlay_Modes::StartRound(AutoPlayer& player) {
  if (engine::Time::time() < nextRound_ || !InScene("Stage_v1")) return false;
  UserInfo::User* user = UserInfoManager::user();
  LimitationManager* limits = LimitationManager::Instance();
  if (!user || !limits) return false;
  // Set before any tap because the lobby, stageSelect and sweep steps are entered below without
  // setting it again; an old time left here could make Act drop the new round at once.
  stepSince_ = engine::Time::time();
  // Comes before HasEntryLeft so that the entry check reads the record after the day's reset.
  RaidSchedule::ResetIfNewDay(*user, DateTime::UtcNow());
  if (limits->raid && RaidSchedule::HasEntryLeft(*user) &&
      RaidSchedule::GetTodayRaid(DateTime::UtcNow())) {
    Navigation_TopCanvas* top = Navigations::top();
    // The first of the two icons that accepts a tap starts the raid. When neither does, control
    // falls through to the stage select instead of ending the round.
    for (UI_NaviIcon* icon : {top ? top->raidIcon : nullptr, top ? top->raidIcon2 : nullptr})
      if (icon && player.Tap(icon->gameObject(), "Navigation_TopCanvas")) {
        step_ = Step::lobby;
        return true;
      }
  }
  // Once, and again whenever the main quest asks for the stage select.
  if (!stageSelectDone_ || AutoPlayer::MainQuestAsks() == E_Quest::openStageSelectPopup) {
    if (auto* button = AutoPlayer::ShownOne<UI_StageSelectButton>(); button && !button->isBoss()) {
      if (player.Tap(button->gameObject()->FindChild("StageSelectBtn"), "UI_StageSelectButton")) {
        step_ = Step::stageSelect;
        return true;
      }
    }
  }
  // sweepDone_ is set in Sweep once the dialog is seen, so a press that opens nothing leaves the
  // sweep to a later round.
  if (!sweepDone_ && player.spending()) {
    Navigation_TopCanvas* top = Navigations::top();
    if (top && player.Tap(top->goSweepBtn, "Navigation_TopCanvas")) {
      step_ = Step::sweep;
      return true;
    }
  }
  // Nothing could be started, so the checks wait 60 seconds. The early returns at the top leave
  // nextRound_ alone and are tried again on the next call.
  nextRound_ = engine::Time::time() + kRestSeconds;
  return false;
}

bool AutoPlay_Modes::Lobby(AutoPlayer& player) {
  Popup_Raid* lobby = AutoPlayer::ShownOne<Popup_Raid>();
  if (!lobby) return true;  // still opening
  if (!player.Tap(lobby->goTabs[Popup_Raid::kRaidTab]->parent(), "Popup_Raid")) return true;
  step_ = Step::raidTab;
  stepSince_ = engine::Time::time();
  return true;
}

bool AutoPlay_Modes::RaidTab(AutoPlayer& player) {
  UI_RaidSLobby* tab = AutoPlayer::ShownOne<UI_RaidSLobby>();
  if (!tab) return true;
  player.Reached("UI_RaidSLobby");
  // The start press leaves for the raid scene.
  if (!player.Tap(ParentOf(tab->textEnterBtn), "UI_RaidSLobby")) return true;
  AutoPlayCounters::Count("modes", "raid", "entries");
  step_ = Step::raid;
  stepSince_ = engine::Time::time();
  return true;
}

bool AutoPlay_Modes::Raid(AutoPlayer& player) {
  if (!InScene("Raid_v2")) return true;
  Raid_TopCanvas* raid = Raid_TopCanvas::Instance();
  // Refreshed on each call inside the raid scene, so a long fight does not run into the 200 second
  // limit. Back then measures its wait from the last of these calls.
  stepSince_ = engine::Time::time();
  if (!raid || !AutoPlayer::Shown(raid->goResultPopup)) return true;
  AutoPlayCounters::Count("modes", "raid", "wins");
  AutoPlayCounters::Best("modes", "raid", "best", ScoreValue(raid->raid().score));
  if (player.Tap(raid->goResultPopup->FindChild("Window/OkBtn"), "Raid_TopCanvas"))
    step_ = Step::back;
  return true;
}

bool AutoPlay_Modes::Back(AutoPlayer& player) {
  if (!InScene("Stage_v1")) return true;
  if (Popup_Raid* lobby = AutoPlayer::ShownOne<Popup_Raid>()) {
    player.BackKey();
    (void)lobby;
    Rest();
    return true;
  }
  // In the stage scene without the lobby this gives true for 60 seconds and false after that. The
  // step stays the same until the lobby shows or Act's 200 second limit ends the round.
  return engine::Time::time() - stepSince_ < kStepPatience * 3;
}

bool AutoPlay_Modes::StageSelect(AutoPlayer& player) {
  Popup_StageSelect* select = AutoPlayer::ShownOne<Popup_StageSelect>();
  if (!select) return true;
  StageBattleField* field = StageBattleField::Instance();
  int stage = field ? field->battle().stage() : 1;
  // Set as soon as the popup is seen, so a visit that finds no startable row counts too; the main
  // quest can still ask for another.
  stageSelectDone_ = true;
  // The stage being played when its row is in view, else the first startable row in view.
  UI_StageButton* chosen = nullptr;
  // With rows 8, 9 and 10 startable and stage 9 being played, 8 is taken first, 9 replaces it and
  // 10 changes nothing. Without row 9 in view, 8 stays chosen.
  for (UI_StageButton* button : select->stages) {
    if (!button->isEnterable || !AutoPlayer::Shown(button->btn->gameObject())) continue;
    if (!chosen || button->stageNum == stage) chosen = button;
  }
  for (UI_StageButton* button : {chosen})
    if (button && player.Tap(button->btn->gameObject(), "Popup_StageSelect")) {
      AutoPlayCounters::Count("modes", "stageSelect", "entries");
      Rest();
      return true;
    }
  player.BackKey();
  Rest();
  return true;
}

bool AutoPlay_Modes::Sweep(AutoPlayer& player) {
  Popup_SweepBattle* sweep = AutoPlayer::ShownOne<Popup_SweepBattle>();
  if (!sweep) return true;
  sweepDone_ = true;
  for (engine::GameObject* button : sweep->goBtns)
    if (AutoPlayer::Shown(button) && player.Tap(button, "Popup_SweepBattle")) {
      step_ = Step::sweepReward;
      stepSince_ = engine::Time::time();
      return true;
    }
  player.BackKey();
  Rest();
  return true;
}

bool AutoPlay_Modes::SweepReward(AutoPlayer& player) {
  // Looked at before the timer, so a reward that arrives late is still closed. The step does not
  // change after that press: the back key follows on a later call, once no reward shows and 20
  // seconds have passed since the sweep was pressed.
  Popup_Reward* reward = PopupManager::reward();
  if (reward && reward->isShown()) {
    AutoPlayCounters::Count("modes", "sweep", "entries");
    player.Tap(reward->gameObject()->FindChild("Window/CloseBtn"), "Popup_Reward");
    return true;
  }
  // The advertisement plays first; once its reward is in, the sweep dialog closes.
  if (engine::Time::time() - stepSince_ < kStepPatience) return true;
  player.BackKey();
  Rest();
  return true;
}
