/*
 * Walks one visit from the menu to the compound tab, fills and merges sets, waits out the reveal
 * and leaves. Act looks up the open screens afresh each turn, and Go changes step and renews its
 * turn allowance together. Failed taps past the opening lead to the leave step, which closes what
 * is still open and then rests.
 */
#include "autoplay/AutoPlay_Compound.h"

#include "app/InputManager.h"
#include "autoplay/AutoPlayCounters.h"
#include "autoplay/AutoPlayer.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "player/CardCompound.h"
#include "player/LimitationManager.h"
#include "screens/growth/Popup_Collection.h"
#include "screens/growth/Popup_Collection_Compound.h"
#include "screens/growth/Popup_CompoundReward.h"

namespace {

int FullSets(const Popup_Collection_Compound& page) {
  int full = 0;
  for (const CardCompound::Set& set : page.compoundSets) full += CardCompound::IsFull(set) ? 1 : 0;
  return full;
}

}  // namespace

void AutoPlay_Compound::Rest() {
  step_ = Step::rest;
  visit_.RestFor(kRestSeconds);
}

void AutoPlay_Compound::Go(Step step) {
  step_ = step;
  visit_.NewStep();
}

bool AutoPlay_Compound::Act(AutoPlayer& player) {
  if (step_ == Step::rest) {
    if (!visit_.Starts([] {
          LimitationManager* limits = LimitationManager::Instance();
          return limits && limits->collection;
        }))
      return false;
    Go(Step::open);
  }
  Popup_Collection* collection = AutoPlayer::ShownOne<Popup_Collection>();
  Popup_Collection_Compound* page = AutoPlayer::ShownOne<Popup_Collection_Compound>();
  Popup_CompoundReward* reward = AutoPlayer::ShownOne<Popup_CompoundReward>();
  // Each call uses a turn, so the seventh in one step gives up. Leaving gets its own allowance;
  // when that runs out too, the visit just rests.
  if (visit_.TurnsUsed()) {
    if (step_ == Step::leave) {
      Rest();
      return false;
    }
    Go(Step::leave);
  }
  switch (step_) {
    case Step::open:
      if (collection) {
        Go(Step::tab);
        return true;
      }
      // While a boss fight bans the screens the visit waits, not counting it as a try.
      return visit_.OpenFromMenu(player, nullptr, "collectionIcon");
    case Step::tab:
      // The step is set before the tap and replaced by leave if the tap fails.
      Go(Step::page);
      if (collection && player.Tap(collection->tabBtns[2], "Popup_Collection")) return true;
      Go(Step::leave);
      return true;
    case Step::page:
      if (!page) return true;  // the tab builds its page at the first press
      AutoPlayCounters::Count("actions", "compoundViews");
      Go(player.spending() ? Step::fill : Step::leave);
      return true;
    case Step::fill:
      Go(Step::merge);
      if (page && player.Tap(page->autoBtn, "Popup_Collection_Compound")) return true;
      Go(Step::leave);
      return true;
    case Step::merge:
      // Counted before the press, because the total is reported only after the reveal.
      sets_ = page ? FullSets(*page) : 0;
      if (sets_ > 0 && player.Tap(page->compoundBtn, "Popup_Collection_Compound")) {
        Go(Step::reward);
        revealWaits_ = 0;
        return true;
      }
      Go(Step::leave);
      return true;
    case Step::reward:
      // The reveal runs to its last card (the visit waits for it), then the result is closed
      // by its button.
      if (!reward || !reward->isRevealed()) {
        // The first 39 waiting turns renew the allowance. From the 40th it runs down, so the 46th
        // turn switches to leaving.
        if (++revealWaits_ < kRevealTurns) visit_.NewStep();
        return true;
      }
      AutoPlayCounters::Count("bought", "cardCompound", sets_);
      Go(Step::leave);
      player.Tap(reward->closeBtn, "Popup_CompoundReward");
      return true;
    default:
      // The back key closes the reward first, then the collection.
      if (reward || collection) {
        // With a reward showing, the step stays at leave so that the next turn can close the
        // collection.
        if (!reward) Rest();
        player.BackKey();
        return true;
      }
      Rest();
      return false;
  }
}
