/*
 * Opens the gacha, a kind's information and its detail page, then closes everything again, one
 * step per call. visit_ decides when a visit may start and when its turns are used up; step_
 * remembers how far it came. Any step that cannot go on leads to leave, which closes whatever is
 * still shown before resting.
 */
#include "autoplay/AutoPlay_GachaOdds.h"

#include "app/InputManager.h"
#include "autoplay/AutoPlayControls.h"
#include "autoplay/AutoPlayCounters.h"
#include "autoplay/AutoPlayer.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "player/GachaRules.h"
#include "screens/growth/Popup_Gacha.h"
#include "screens/growth/Popup_GachaInfomation.h"
#include "screens/growth/UI_GachaItem.h"

namespace {

// The first open kind, or -1.
int OpenKind() {
  for (int k = 0; k < 4; ++k)
    if (GachaRules::IsOpen(static_cast<E_Gacha>(k))) return k;
  return -1;
}

}  // namespace

void AutoPlay_GachaOdds::Rest() {
  step_ = Step::rest;
  visit_.RestFor(kRestSeconds);
}

bool AutoPlay_GachaOdds::Act(AutoPlayer& player) {
  if (step_ == Step::rest) {
    // A visit needs at least one open kind, otherwise there would be no information button to
    // press.
    if (!visit_.Starts([] { return OpenKind() >= 0; })) return false;
    step_ = Step::open;
  }
  Popup_Gacha* gacha = AutoPlayer::ShownOne<Popup_Gacha>();
  Popup_GachaInfomation* info = AutoPlayer::ShownOne<Popup_GachaInfomation>();
  // Running out of turns first turns the visit to leaving, in this same call; running out while
  // already leaving ends it without another key.
  if (visit_.TurnsUsed()) {
    if (step_ == Step::leave) {
      Rest();
      return false;
    }
    step_ = Step::leave;
  }
  switch (step_) {
    case Step::open: {
      if (gacha) {
        step_ = Step::info;
        visit_.NewStep();
        return true;
      }
      // While a boss fight bans the screens the visit waits, not counting it as a try.
      return visit_.OpenFromMenu(player, nullptr, "gachaIcon");
    }
    // The step stays here after pressing the button and moves on only when the information is
    // really shown.
    case Step::info: {
      if (info) {
        step_ = Step::detail;
        return true;
      }
      int kind = OpenKind();
      if (gacha && kind >= 0 && gacha->items[kind] &&
          player.Tap(gacha->items[kind]->btnInfo, "Popup_Gacha"))
        return true;
      step_ = Step::leave;
      return true;
    }
    case Step::detail:
      // Set before the press, so the detail button is tried once and the information is closed
      // next whether or not the press landed.
      step_ = Step::closeInfo;
      if (info && player.Tap(AutoPlayControls::Find(info->gameObject(), "DetailBtn"),
                             "Popup_GachaInfomation")) {
        AutoPlayCounters::Count("actions", "gachaOddsViews");
        return true;
      }
      return true;
    case Step::closeInfo:
      step_ = Step::leave;
      visit_.NewStep();
      if (info) player.Tap(AutoPlayControls::Find(info->gameObject(), "CloseBtn"), "Popup_GachaInfomation");
      return true;
    default:
      // The back key closes the information first, then the gacha.
      if (info || gacha) {
        // One back key closes one screen. With both open, the first call closes the information
        // and stays in this step; the second closes the gacha and has already set the rest.
        if (!info) Rest();
        player.BackKey();
        return true;
      }
      Rest();
      return false;
  }
}
