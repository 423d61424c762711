/*
 * Opens the settings from the top bar, presses save once and closes them, with step_ carrying the
 * visit across Act calls. started_ bounds the whole visit and Finish schedules the next one, also
 * when the opening tap fails.
 */
#include "autoplay/AutoPlay_Settings.h"

#include "autoplay/AutoPlayControls.h"
#include "autoplay/AutoPlayCounters.h"
#include "autoplay/AutoPlayer.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/UI_DataLoading.h"
#include "screens/meta/Popup_Setting.h"

void AutoPlay_Settings::Finish(float now) {
  step_ = Step::Idle;
  next_ = now + kInterval;
}

bool AutoPlay_Settings::Act(AutoPlayer& player) {
  float now = engine::Time::time();
  if (step_ == Step::Idle) {
    if (now < next_) return false;
    Navigation_TopCanvas* top = Navigations::top();
    engine::GameObject* button =
        top ? AutoPlayControls::Find(top->gameObject(), "SettingBtn") : nullptr;
    if (!player.Tap(button, "Popup_Setting")) {
      Finish(now);
      return false;
    }
    step_ = Step::Save;
    started_ = now;
    return true;
  }
  Popup_Setting* setting = AutoPlayer::ShownOne<Popup_Setting>();
  if (!setting || now - started_ > kGiveUp) {
    if (setting) player.BackKey();
    Finish(now);
    return setting != nullptr;
  }
  // Holds back both the save and the close while the network overlay shows. The time limit is
  // tested first, so a stuck overlay cannot keep the visit open.
  if (UI_DataLoading::Instance() && UI_DataLoading::Instance()->isNetworkShown()) return true;
  if (step_ == Step::Save) {
    AutoPlayCounters::Count("actions", "settingsVisits");
    // Moves on before the tap, so a refused save is not retried within this visit.
    step_ = Step::Close;
    return player.Tap(AutoPlayControls::Find(setting->gameObject(), "SaveBtn"), "Popup_Setting");
  }
  player.Tap(AutoPlayControls::Find(setting->gameObject(), "CloseBtn"), "Popup_Setting");
  Finish(now);
  return true;
}
