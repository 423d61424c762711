/*
 * Visits the troop formation screen, switches to another troop and back, and closes it. Act
 * advances step_ through open, other, back and leave, with visit_ keeping the timing and turns,
 * and compares nowTroopNum with from_ and other_ to see whether a press took effect. Go is the way
 * into each working step because it also tells visit_ that a new one begins.
 */
#include "autoplay/AutoPlay_TroopTabs.h"

#include "app/InputManager.h"
#include "autoplay/AutoPlayCounters.h"
#include "autoplay/AutoPlayer.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "player/LimitationManager.h"
#include "screens/growth/Popup_TroopFormationNew.h"

namespace {

// A missing image gives null, which Tap turns down, so callers need no check of their own.
engine::GameObject* TabButton(Popup_TroopFormationNew& troops, int troop) {
  engine::Image* image = troops.imgTabBtns[troop];
  return image ? image->gameObject() : nullptr;
}

}  // namespace

void AutoPlay_TroopTabs::Rest() {
  step_ = Step::rest;
  visit_.RestFor(kRestSeconds);
}

void AutoPlay_TroopTabs::Go(Step step) {
  step_ = step;
  visit_.NewStep();
}

bool AutoPlay_TroopTabs::Act(AutoPlayer& player) {
  if (step_ == Step::rest) {
    if (!visit_.Starts([] {
          LimitationManager* limits = LimitationManager::Instance();
          return limits && limits->troopFormation;
        }))
      return false;
    Go(Step::open);
  }
  Popup_TroopFormationNew* troops = AutoPlayer::ShownOne<Popup_TroopFormationNew>();
  if (visit_.TurnsUsed()) {
    // Running out of turns while leaving ends the visit. In any other step it switches to leave,
    // which runs in this same Act.
    if (step_ == Step::leave) {
      Rest();
      return false;
    }
    Go(Step::leave);
  }
  switch (step_) {
    case Step::open:
      if (troops) {
        from_ = troops->nowTroopNum;
        // Troop 1 is paired with 0, and any other with 1: from 0 or 2 the visit goes to 1.
        other_ = from_ == 1 ? 0 : 1;
        Go(Step::other);
        return true;
      }
      // While a boss fight bans the screens the visit waits, not counting it as a try.
      return visit_.OpenFromMenu(player, "troopIcon2", "troopIcon");
    case Step::other:
      Go(Step::back);
      if (troops && player.Tap(TabButton(*troops, other_), "Popup_TroopFormationNew")) return true;
      Go(Step::leave);
      return true;
    case Step::back:
      if (!troops) {
        Go(Step::leave);
        return true;
      }
      if (troops->nowTroopNum != other_) return true;  // the press is on its way
      AutoPlayCounters::Count("actions", "troopTabs");
      // The result of the tap is not checked here; the leave step watches nowTroopNum for the
      // return to from_.
      Go(Step::leave);
      player.Tap(TabButton(*troops, from_), "Popup_TroopFormationNew");
      return true;
    default:
      if (!troops) {
        Rest();
        return false;
      }
      // The back key closes the screen once the fighting troop is current again.
      if (troops->nowTroopNum != from_ && visit_.HasTurnsLeft()) return true;
      Rest();
      player.BackKey();
      return true;
  }
}
