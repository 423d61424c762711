/*
 * Takes the training screen through one growth reset: open, second tab, reset button,
 * confirmation, check, leave. visit_ limits the turns, and any failure on the way leads to leave,
 * which closes the question before the screen. The result is judged by comparing the spent stat
 * points before and after, not by the presses. done_ is set at the press and never cleared, so a
 * later visit cannot start.
 */
#include "autoplay/AutoPlay_GrowthReset.h"

#include "app/InputManager.h"
#include "autoplay/AutoPlayCounters.h"
#include "autoplay/AutoPlayer.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "player/LimitationManager.h"
#include "player/TrainingRules.h"
#include "player/UserInfoManager.h"
#include "screens/growth/Popup_InventoryQuestion.h"
#include "screens/growth/Popup_Training.h"

// The null checks stand before the calls that need those objects. Without spent points there is
// nothing to reset, so the price is looked at last.
bool AutoPlay_GrowthReset::Worth(const AutoPlayer& player) {
  LimitationManager* limits = LimitationManager::Instance();
  UserInfo::User* user = UserInfoManager::user();
  return player.spending() && limits && limits->training && user &&
         TrainingRules::SpentStatPoints() > 0 &&
         user->IsPurchasable(E_Currency::Dia, TrainingRules::GrowthResetPrice());
}

void AutoPlay_GrowthReset::Rest() {
  step_ = Step::rest;
  visit_.RestFor(kRestSeconds);
}

void AutoPlay_GrowthReset::Go(Step step) {
  step_ = step;
  visit_.NewStep();
}

bool AutoPlay_GrowthReset::Act(AutoPlayer& player) {
  if (step_ == Step::rest) {
    // done_ is tested first, so after the one press this task no longer asks for a visit.
    if (done_ || !visit_.Starts([&player] { return Worth(player); })) return false;
    Go(Step::open);
  }
  Popup_Training* training = AutoPlayer::ShownOne<Popup_Training>();
  Popup_InventoryQuestion* question = AutoPlayer::ShownOne<Popup_InventoryQuestion>();
  if (visit_.TurnsUsed()) {
    if (step_ == Step::leave) {
      Rest();
      return false;
    }
    Go(Step::leave);
  }
  switch (step_) {
    case Step::open:
      if (training) {
        Go(Step::tab);
        return true;
      }
      // While a boss fight bans the screens the visit waits, not counting it as a try.
      return visit_.OpenFromMenu(player, "trainingIcon2", "trainingIcon");
    case Step::tab:
      // The step moves on before the tap, so the tab is pressed once; a missing screen or refused
      // tap overrides it with leave.
      Go(Step::reset);
      if (training && player.Tap(training->tabBtns[1], "Popup_Training")) return true;
      Go(Step::leave);
      return true;
    case Step::reset:
      if (!training) {
        Go(Step::leave);
        return true;
      }
      if (!AutoPlayer::Shown(training->goInitBtn)) return true;  // the tab is on its way
      // At most once a run, whatever the answer: the reset costs diamonds.
      done_ = true;
      // Has to be read before the press, because the check step measures the reset against it.
      spentBefore_ = TrainingRules::SpentStatPoints();
      Go(Step::confirm);
      player.Tap(training->goInitBtn, "Popup_Training");
      return true;
    case Step::confirm:
      // The player may have agreed already; else the task agrees.
      if (!question) {
        Go(Step::check);
        return true;
      }
      Go(Step::check);
      player.Tap(question->gameObject()->FindChild("Window/OkBtn"), "Popup_InventoryQuestion");
      return true;
    case Step::check:
      // Waits for the points to drop while turns remain. With 40 spent before, a fall to 0 is
      // counted as bought; still 40 when the turns run out means it was declined or refused, and
      // nothing is counted.
      if (TrainingRules::SpentStatPoints() == spentBefore_ && visit_.HasTurnsLeft()) return true;
      if (TrainingRules::SpentStatPoints() < spentBefore_)
        AutoPlayCounters::Count("bought", "growthReset");
      Go(Step::leave);
      return true;
    default:
      if (question) {
        // A question left open is declined by the back key first.
        player.BackKey();
        return true;
      }
      // With no question in the way, this call is the last: the rest is set, and one back key
      // closes the training if it is still shown.
      Rest();
      if (!training) return false;
      player.BackKey();
      return true;
  }
}
