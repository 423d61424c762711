/*
 * Drives one dungeon run at a time as a state machine that Act moves along: idle, lobby, battle,
 * back, and idle again through Rest. The active scene tells it where the run stands: leaving
 * Stage_v1 from the lobby means a battle began, and coming back to it means the battle ended.
 * stones_ picks the mode for the whole run and changes in Rest alone, while stepUntil_ puts a
 * deadline on each step but idle.
 */
#include "autoplay/AutoPlay_Dungeons.h"

#include "autoplay/AutoPlayCounters.h"
#include "autoplay/AutoPlayer.h"
#include "battle/views/modes/Popup_Raid.h"
#include "battle/views/modes/UI_AttributeStoneBattleCanvas.h"
#include "battle/views/modes/UI_AttributeStoneBox.h"
#include "battle/views/modes/UI_AttributeStonePanel.h"
#include "battle/views/modes/UI_DestructionBattleCanvas.h"
#include "battle/views/modes/UI_DestructionBox.h"
#include "battle/views/modes/UI_DestructionPanel.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/Popup_Reward.h"
#include "frame/UI_NaviIcon.h"
#include "player/LimitationManager.h"
#include "player/UserInfoManager.h"

namespace {

// Past this the step is given up and the player rests (a screen that never came).
constexpr float kDungeonStepPatience = 20;

bool InStageScene() {
  return engine::SceneManager::activeSceneName() == "Stage_v1";
}

}  // namespace

bool AutoPlay_Dungeons::Act(AutoPlayer& player) {
  const float now = engine::Time::time();
  switch (step_) {
    case Step::idle: {
      // The cheap checks come first; a run also needs the unlocked battle and one Scroll,
      // whichever mode is next.
      if (!InStageScene() || now < nextStart_ || !player.spending()) return false;
      LimitationManager* limits = LimitationManager::Instance();
      UserInfo::User* user = UserInfoManager::user();
      if (!limits || !limits->destructionBattle || !user ||
          !user->IsPurchasable(E_Currency::Scroll, 1))
        return false;
      step_ = Step::lobby;
      stepUntil_ = now + kDungeonStepPatience;
      return OpenLobby(player);
    }
    case Step::lobby:
      if (!InStageScene()) {
        step_ = Step::battle;
        // Cleared for each battle so that PlayToTheEnd can record this one's win once.
        counted_ = false;
        AutoPlayCounters::Count("modes", modeName(), "entries");
        // A battle gets 600 seconds of engine time rather than the 20 of the other steps, since it
        // has to play out by itself.
        stepUntil_ = now + 600;
        return true;
      }
      if (now > stepUntil_) {
        Rest();
        return CloseLobby(player);
      }
      // Entering is tried first; OpenLobby helps only while the mode's panel is not up yet. The
      // result stays true even if no tap landed, and the deadline above ends a lobby that leads
      // nowhere.
      return Enter(player) || OpenLobby(player) || true;
    case Step::battle:
      if (InStageScene()) {
        step_ = Step::back;
        stepUntil_ = now + kDungeonStepPatience;
        return true;
      }
      if (now > stepUntil_) {
        Rest();
        return false;
      }
      return PlayToTheEnd(player) || true;
    case Step::back:
      // The way back reopens the lobby on the mode's tab; the player closes it and rests.
      if (now > stepUntil_ || !CloseLobby(player)) {
        Rest();
        return false;
      }
      return true;
  }
  return false;
}

// Makes at most one tap per call towards the mode's panel: the tab if the lobby is up, else a raid
// icon of the top bar. False means the panel is already shown or nothing could be tapped.
bool AutoPlay_Dungeons::OpenLobby(AutoPlayer& player) {
  const bool shown = stones_ ? AutoPlayer::ShownOne<UI_AttributeStonePanel>() != nullptr
                             : AutoPlayer::ShownOne<UI_DestructionPanel>() != nullptr;
  if (shown) return false;
  if (Popup_Raid* lobby = AutoPlayer::ShownOne<Popup_Raid>()) {
    engine::GameObject* mark =
        lobby->goTabs[stones_ ? Popup_Raid::kAttributeStoneTab : Popup_Raid::kDestructionTab];
    return mark && player.Tap(mark->parent(), "Popup_Raid");
  }
  Navigation_TopCanvas* top = Navigations::top();
  if (!top) return false;
  for (UI_NaviIcon* icon : {top->raidIcon, top->raidIcon2})
    if (icon && player.Tap(icon->gameObject(), "Navigation_TopCanvas")) return true;
  return false;
}

// Taps the enter button of a box chosen by choice_, wrapped to the number of boxes. Stones try
// that one box only, while destruction goes on to the next boxes when a tap is refused.
bool AutoPlay_Dungeons::Enter(AutoPlayer& player) {
  if (stones_) {
    UI_AttributeStonePanel* panel = AutoPlayer::ShownOne<UI_AttributeStonePanel>();
    if (!panel || panel->boxes.empty()) return false;
    UI_AttributeStoneBox* box = panel->boxes[static_cast<size_t>(choice_) % panel->boxes.size()];
    return player.Tap(box->goEnterBtn, "UI_AttributeStonePanel");
  }
  UI_DestructionPanel* panel = AutoPlayer::ShownOne<UI_DestructionPanel>();
  if (!panel || panel->boxes.empty()) return false;
  for (size_t k = 0; k < panel->boxes.size(); ++k) {
    // With choice_ 1 and three boxes the order is 1, 2, 0. A box at stage 3 of 5 takes two calls
    // to step right, and the third call enters it.
    UI_DestructionBox* box = panel->boxes[(static_cast<size_t>(choice_) + k) % panel->boxes.size()];
    // The best stage offered, as a player pushes on.
    if (box->nowStageNum < box->maxStage && player.Tap(box->btnRight, "UI_DestructionPanel"))
      return true;
    if (player.Tap(box->goEnterBtn, "UI_DestructionPanel")) return true;
  }
  // Every kind's plays are used today: nothing to enter.
  Rest();
  return CloseLobby(player);
}

// Leaves the fighting alone and only watches for the end: it notes a win, then closes the reward
// or the failure popup. Which canvas is shown decides the mode's result, a reward for destruction
// and a kill count for stones.
bool AutoPlay_Dungeons::PlayToTheEnd(AutoPlayer& player) {
  UI_DungeonBattleCanvas* canvas = nullptr;
  long long best = 0;
  bool won = false;
  if (auto* d = AutoPlayer::ShownOne<UI_DestructionBattleCanvas>()) {
    canvas = d;
    won = d->manager().outcome == DungeonBattle::Outcome::won;
    best = static_cast<long long>(d->manager().reward.ToDouble());
  } else if (auto* a = AutoPlayer::ShownOne<UI_AttributeStoneBattleCanvas>()) {
    canvas = a;
    won = a->manager().outcome == DungeonBattle::Outcome::won;
    best = a->manager().killCount;
  }
  if (!canvas) return false;
  // The outcome stays won over several calls while the popup is up, so counted_ keeps the win from
  // being added again.
  if (won && !counted_) {
    counted_ = true;
    AutoPlayCounters::Count("modes", modeName(), "wins");
    AutoPlayCounters::Best("modes", modeName(), "best", best);
  }
  if (canvas->rewardPopup && AutoPlayer::Shown(canvas->rewardPopup->gameObject()))
    return player.Tap(canvas->rewardPopup->gameObject()->FindChild("Window/CloseBtn"),
                      "Popup_Reward");
  if (AutoPlayer::Shown(canvas->goPopupFailed))
    return player.Tap(canvas->goPopupFailed->FindChild("Screen"), "DungeonFailed");
  return false;
}

// Sends one back key per call while either panel is shown. False means nothing was left to close,
// which Step::back takes as the end of the run.
bool AutoPlay_Dungeons::CloseLobby(AutoPlayer& player) {
  if (!AutoPlayer::ShownOne<UI_DestructionPanel>() && !AutoPlayer::ShownOne<UI_AttributeStonePanel>())
    return false;
  player.BackKey();
  return true;
}

// Switches mode on each rest, and moves choice_ on only after a stone run, so both modes use the
// same number once: destruction 0, stones 0, destruction 1, stones 1.
void AutoPlay_Dungeons::Rest() {
  step_ = Step::idle;
  nextStart_ = engine::Time::time() + kRest;
  stones_ = !stones_;
  if (!stones_) ++choice_;
}
