/*
 * Walks one profile visit through its steps, at most one press per Act call: portrait, picker,
 * face, confirm, close. The profile and the picker can be open together, so both are looked up on
 * each call and the step decides which one is pressed. started_ limits the whole visit, while
 * changes_ outlives it so that successive visits move on through the faces.
 */
#include "autoplay/AutoPlay_Profile.h"

#include "app/InputManager.h"
#include "autoplay/AutoPlayCounters.h"
#include "autoplay/AutoPlayer.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/Transform.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "screens/growth/Popup_ChangeProfileImage.h"
#include "screens/meta/UI_ProfileImageBox.h"
#include "screens/growth/Popup_UserProfile.h"

namespace {

constexpr const char* kProfileScreen = "Popup_UserProfile";
constexpr const char* kPickerScreen = "Popup_ChangeProfileImage";

}  // namespace

void AutoPlay_Profile::Rest() {
  step_ = Step::rest;
  nextStart_ = engine::Time::time() + kRestSeconds;
}

bool AutoPlay_Profile::Act(AutoPlayer& player) {
  float now = engine::Time::time();
  if (step_ == Step::rest) {
    // A refusal by CanOpenPopup leaves nextStart_ alone, so the visit starts on the first later
    // call that allows it. A failed tap below costs the full rest instead.
    if (now < nextStart_ || !InputManager::CanOpenPopup()) return false;
    Navigation_TopCanvas* top = Navigations::top();
    engine::GameObject* portrait =
        top && top->rtProfileParent ? top->rtProfileParent->gameObject()->FindChild("Profile") : nullptr;
    if (!player.Tap(portrait, "Navigation_TopCanvas")) {
      Rest();
      return false;
    }
    step_ = Step::profile;
    started_ = now;
    return true;
  }
  Popup_UserProfile* profile = AutoPlayer::ShownOne<Popup_UserProfile>();
  Popup_ChangeProfileImage* picker = AutoPlayer::ShownOne<Popup_ChangeProfileImage>();
  // Ends the visit when neither popup shows, or 20 seconds after it began whatever the step.
  if ((!profile && !picker) || now - started_ > kGiveUp) {
    // Whatever is left open goes with the back key.
    if (profile || picker) player.BackKey();
    Rest();
    return profile || picker;
  }
  switch (step_) {
    case Step::profile:
      AutoPlayCounters::Count("actions", "profileViews");
      step_ = Step::picker;
      return player.Tap(profile->imgProfileImage->gameObject(), kProfileScreen);
    case Step::picker:
      if (!picker) return true;  // still opening
      // Set before Pick, which overwrites it with close when no face can be pressed; the other
      // order would lose that and go on to confirm.
      step_ = Step::confirm;
      return Pick(player, *picker);
    case Step::confirm:
      step_ = Step::close;
      if (picker && player.Tap(picker->okBtn, kPickerScreen)) {
        AutoPlayCounters::Count("actions", "profileImageChanges");
        return true;
      }
      return false;
    default:
      // The picker goes first and the step stays close, so a later call closes the profile and
      // rests.
      if (picker) return player.Tap(picker->closeBtn, kPickerScreen);
      Rest();
      return player.Tap(profile->closeBtn, kProfileScreen);
  }
}

bool AutoPlay_Profile::Pick(AutoPlayer& player, Popup_ChangeProfileImage& picker) {
  // The open faces in sight other than the one worn, taken in turn over the visits.
  std::vector<UI_ProfileImageBox*> open;
  for (UI_ProfileImageBox* cell : picker.items)
    if (cell->isOn && cell->path != picker.nowSelectedPath && AutoPlayer::Shown(cell->gameObject()))
      open.push_back(cell);
  if (open.empty()) {
    step_ = Step::close;
    return false;
  }
  // The remainder keeps the index in range as the list changes size: with changes_ at 4 and three
  // open faces, index 1 is pressed.
  UI_ProfileImageBox* cell = open[static_cast<size_t>(changes_++) % open.size()];
  if (player.Tap(cell->gameObject(), kPickerScreen)) return true;
  step_ = Step::close;
  return false;
}
