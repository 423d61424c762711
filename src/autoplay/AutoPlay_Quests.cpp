/*
 * Makes one claim or tab change per Act call while the quest screen is open, working through the
 * first tab, then the daily one, then closing. pressed_ links consecutive calls: a claim is
 * counted on the call after its press, when the button has gone. If the screen disappears midway,
 * the task returns to Idle.
 */
#include "autoplay/AutoPlay_Quests.h"

#include "autoplay/AutoPlayCounters.h"
#include "autoplay/AutoPlayer.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/ScrollRect.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Popup_Reward.h"
#include "frame/UI_NaviIcon.h"
#include "screens/meta/Popup_Quest.h"
#include "screens/meta/UI_QuestBox.h"

namespace {

// The button shows inside its list's visible part (rows below wait for a scroll).
bool InView(const engine::GameObject* button) {
  // A button outside any scroll list counts as in view. Inside one its centre decides, so a row
  // cut off at the edge still qualifies while the middle of its button is visible.
  auto* list = button->GetComponentInParent<engine::ScrollRect>();
  if (!list) return true;
  return list->transform().worldRect().Contains(button->transform().worldRect().center());
}

// A ready row's claim button on the shown tab.
engine::GameObject* ReadyButton(const Popup_Quest& popup) {
  if (popup.nowQuestType == Popup_Quest::kDaily && AutoPlayer::Shown(popup.allBox->goBtns[1]))
    return popup.allBox->goBtns[1];
  for (UI_QuestBox* row : popup.normalQuestItems)
    if (AutoPlayer::Shown(row->goBtns[1]) && InView(row->goBtns[1])) return row->goBtns[1];
  return nullptr;
}

}  // namespace

bool AutoPlay_Quests::Act(AutoPlayer& player) {
  Popup_Quest* popup = AutoPlayer::ShownOne<Popup_Quest>();
  if (step_ == Step::Idle) {
    if (engine::Time::time() < lastVisit_ + kPause) return false;
    // Stamped before the badge is checked, so an unlit badge also waits out the 30 seconds.
    lastVisit_ = engine::Time::time();
    Navigation_TopCanvas* top = AutoPlayer::ShownOne<Navigation_TopCanvas>();
    if (!top || !top->questIcon || !top->questIcon->alarmOn()) return false;
    if (!player.Tap(top->questIcon->goButton, "Navigation_TopCanvas")) return false;
    step_ = Step::Normal;
    return true;
  }
  if (!popup) {
    step_ = Step::Idle;
    return false;
  }
  // The last press claimed when its button is gone.
  if (pressed_ && !AutoPlayer::Shown(pressed_)) AutoPlayCounters::Count("actions", "questClaims");
  engine::GameObject* claim = ReadyButton(*popup);
  // A button still ready after its own press is not pressed again at once; the visit moves on to
  // the next tab or closes. A different ready button is pressed and replaces pressed_, which keeps
  // the old claim from being counted twice.
  if (claim && claim != pressed_) {
    pressed_ = claim;
    return player.Tap(claim, step_ == Step::Daily ? "Popup_Quest (daily)" : "Popup_Quest");
  }
  pressed_ = nullptr;
  if (step_ == Step::Normal) {
    step_ = Step::Daily;
    return player.Tap(popup->tabBtns[Popup_Quest::kDaily], "Popup_Quest");
  }
  step_ = Step::Idle;
  lastVisit_ = engine::Time::time();
  return player.Tap(popup->closeBtn, "Popup_Quest");
}
