/*
 * Advances one mailbox visit by a step per Act call, from the top bar's icon through receiving to
 * closing. next_ says when a visit may begin, started_ bounds its length, and pending_ carries the
 * mail count from the press to its result. An open reward popup is dealt with before the step
 * switch, whichever step is current. Finish is the one way back to Idle.
 */
#include "autoplay/AutoPlay_Mail.h"

#include "autoplay/AutoPlayControls.h"
#include "autoplay/AutoPlayCounters.h"
#include "autoplay/AutoPlayer.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/PopupManager.h"
#include "frame/Popup_Reward.h"
#include "frame/UI_DataLoading.h"
#include "frame/UI_NaviIcon.h"
#include "screens/meta/Popup_MailBox.h"

namespace {

bool Waiting() {
  return UI_DataLoading::Instance() && UI_DataLoading::Instance()->isNetworkShown();
}

}  // namespace

void AutoPlay_Mail::Finish(float now) {
  step_ = Step::Idle;
  next_ = now + kInterval;
}

bool AutoPlay_Mail::Act(AutoPlayer& player) {
  float now = engine::Time::time();
  if (step_ == Step::Idle) {
    if (now < next_) return false;
    Navigation_TopCanvas* top = Navigations::top();
    if (!top || !top->mailIcon || !player.Tap(top->mailIcon->gameObject(), "Popup_MailBox")) {
      Finish(now);
      return false;
    }
    step_ = Step::Open;
    started_ = now;
    return true;
  }
  Popup_MailBox* mail = AutoPlayer::ShownOne<Popup_MailBox>();
  // The limit covers the whole visit, not one step: a visit begun at 100 is dropped on the first
  // call past 125, even while a reward or the network overlay still shows.
  if (now - started_ > kGiveUp) {
    if (mail) player.BackKey();
    Finish(now);
    return mail != nullptr;
  }
  if (Popup_Reward* reward = PopupManager::mailReward(); reward && reward->isShown())
    return player.Tap(AutoPlayControls::Find(reward->gameObject(), "CloseBtn"), "Popup_Reward");
  if (!mail) {
    Finish(now);
    return false;
  }
  if (Waiting()) return true;
  switch (step_) {
    case Step::Open:
      AutoPlayCounters::Count("actions", "mailReceived", 0);
      if (mail->checkNum == 1 && mail->shownCount() > 0 && mail->receiveAllBtn->activeSelf()) {
        // Saved before the press, so the figure Receive adds does not depend on what the box lists
        // afterwards.
        pending_ = mail->shownCount();
        step_ = Step::Receive;
        return player.Tap(mail->receiveAllBtn, "Popup_MailBox");
      }
      step_ = Step::Close;
      return true;
    case Step::Receive:
      // Zero keeps waiting, 1 adds the saved count, and another value closes the box uncounted.
      if (mail->resultNum == 0) return true;
      if (mail->resultNum == 1) AutoPlayCounters::Count("actions", "mailReceived", pending_);
      step_ = Step::Close;
      return true;
    default:
      player.Tap(AutoPlayControls::Find(mail->gameObject(), "CloseBtn"), "Popup_MailBox");
      Finish(now);
      return true;
  }
}
