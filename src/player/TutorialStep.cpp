/*
 * Decides what the tutorial points at for a step number, given whether a screen is open. Choose
 * checks the range and hands over to WithoutScreen, which picks an icon or button of the main
 * view, or to InScreen, which picks a control inside the popup the step belongs to. Both ask
 * TutorialTargets by name what is showing and where it is, so the answer follows the display at
 * the time of the call. MomentPosition uses the same lookup for another set of numbers and returns
 * a bare position.
 */
#include "player/TutorialStep.h"

#include <optional>

#include "player/TutorialTargets.h"

namespace {

using Action = TutorialStep::Action;

// The default step, which points at nothing; At falls back to it, so callers need not test for a
// missing control.
TutorialStep Off() {
  return {};
}

// Points at a control; off when it is absent.
TutorialStep At(const std::string& name) {
  auto position = TutorialTargets::PositionOf(name);
  if (!position) return Off();
  TutorialStep step;
  step.action = Action::point;
  step.position = *position;
  return step;
}

// Points at a control only while it shows.
TutorialStep AtShowing(const std::string& name) {
  return TutorialTargets::IsShowing(name) ? At(name) : Off();
}

// Builds the name of a list element, such as "adBuffBtns[2]"; it must match the target's name
// exactly to be found.
std::string Indexed(const std::string& name, int index) {
  return name + "[" + std::to_string(index) + "]";
}

bool Showing(const std::string& name) {
  return TutorialTargets::IsShowing(name);
}

// The menu, while the first right-top panel shows; else the collection icon.
TutorialStep MenuOrCollection() {
  return Showing("rightTopPanels[0]") ? At("trMenu") : At("collectionIcon");
}

TutorialStep WithoutScreen(int idx) {
  switch (idx) {
    case 1: return At("mainQuestMini");
    case 2: case 6: case 38: return At("trainingIcon");
    // The condition and the target are different names: the button is pointed at only while
    // stage.bossReady shows.
    case 3: return Showing("stage.bossReady") ? At("aniBossBtn") : Off();
    case 4: case 25: case 26: case 29: return At("troopIcon");
    case 5: return AtShowing("trLevelupBtn");
    case 8: case 14: case 17: case 30: return At("gachaIcon");
    case 9: case 10: case 15: return At("equipIcon");
    case 18: return MenuOrCollection();
    case 19: return At("skillCards[0]");
    case 23: return At("trStageSelectBtn");
    case 31: return At("treasureIcon");
    case 36: case 37: return At("imgFace");
    case 45: case 46: case 47: case 48: {
      // Steps 45 to 48 map to buttons 0 to 3.
      TutorialStep step = At(Indexed("adBuffBtns", idx - 45));
      // Set only if the button was found, so a step that is off asks for no recheck.
      step.recheckQuest = step.action == Action::point;
      return step;
    }
    case 49: case 50: case 51: case 55: return At("raidIcon");
    default: return Off();
  }
}

int GachaButton(int idx) {
  switch (idx) {
    case 8: return 1;
    case 14: return 2;
    case 17: return 0;
    // Within InScreen this serves step 30, the remaining one of the four gacha steps.
    default: return 3;
  }
}

TutorialStep InScreen(int idx) {
  switch (idx) {
    case 2:
      return Showing("Popup_Training") ? At("Popup_Training.attackBtn") : Off();
    case 4: {
      if (!Showing("Popup_TroopFormationNew")) return Off();
      TutorialStep step;
      // Names the screen instead of a position; no control is looked up for this step.
      step.action = Action::screenStep;
      step.screen = "Popup_TroopFormationNew";
      return step;
    }
    case 6:
      if (!Showing("Popup_Training")) return Off();
      // Ends once the tab shows, whereas step 38 goes on from its tab to a button in the stamp
      // panel.
      return Showing("Popup_Training.tabs[1]") ? Off() : At("Popup_Training.tabs[1]");
    case 8: case 14: case 17: case 30:
      // Points at nothing while the result panel shows, even though the popup itself is open.
      if (!Showing("Popup_Gacha") || Showing("Popup_Gacha.resultPanel")) return Off();
      return At(Indexed("Popup_Gacha.gachaBtns", GachaButton(idx)));
    case 9:
      return Showing("Popup_EquipmentNew") ? At("Popup_EquipmentNew.goBtnEquipOn") : Off();
    case 10:
      return Showing("Popup_EquipmentNew") ? At("Popup_EquipmentNew.imgLevelUpBtnBackground")
                                           : Off();
    case 15:
      if (!Showing("Popup_EquipmentNew")) return Off();
      return Showing("Popup_EquipmentNew.listsWeapons")
                 ? At("Popup_EquipmentNew.goButtonBackgrounds[1]")
                 : At("Popup_EquipmentNew.goBtnEquipOn");
    case 25: {
      if (!Showing("Popup_TroopFormationNew")) return Off();
      TutorialStep step = At("Popup_TroopFormationNew.leaderBigCards[1]");
      // Shifts the point by one unit from the card's position; if the card is absent the step is
      // off and the shift has no effect.
      step.position.y -= 1.0f;
      return step;
    }
    case 26:
      return Showing("Popup_TroopFormationNew") ? At("Popup_TroopFormationNew.rtInfoBtn") : Off();
    case 36:
      if (!Showing("Popup_UserProfile")) return Off();
      return Showing("Popup_UserProfile.goTierBattlePanel")
                 ? At("Popup_UserProfile.imgTierRewardBtn")
                 : At("Popup_UserProfile.goCheck[1]");
    case 37:
      // The panel that gives step 36 its reward button ends step 37.
      if (!Showing("Popup_UserProfile") || Showing("Popup_UserProfile.goTierBattlePanel"))
        return Off();
      return At("Popup_UserProfile.goCheck[1]");
    case 38:
      if (!Showing("Popup_Training")) return Off();
      return Showing("Popup_Training.tabs[2]") ? At("Popup_Training.stampPanel.goChangeBtns[1]")
                                               : At("Popup_Training.tabs[2]");
    case 45: case 46: case 47: case 48: {
      if (!Showing("Popup_Advertisement")) return Off();
      // Runs backwards, unlike the icons in WithoutScreen: step 45 is boxes[3] here but
      // adBuffBtns[0] there, and step 48 is boxes[0] but adBuffBtns[3].
      std::string box = Indexed("Popup_Advertisement.boxes", 48 - idx);
      // While the box's button is not showing the answer is keep, which the caller can tell apart
      // from off, the answer for a closed popup.
      if (!Showing(box + ".goBtns[1]")) {
        TutorialStep keep;
        keep.action = Action::keep;
        return keep;
      }
      return At(box + ".goBtns[1]");
    }
    case 49: case 50: case 51:
      if (!Showing("Popup_Raid")) return Off();
      // Steps 49 to 51 map to boxes 0 to 2.
      return At(Indexed("Popup_Raid.destructionPanel.boxes", idx - 49) + ".goEnterBtn");
    case 55:
      if (!Showing("Popup_Raid")) return Off();
      return Showing("Popup_Raid.raidSLobby") ? At("Popup_Raid.raidSLobby.textEnterBtn")
                                              : At("Popup_Raid.goTabs[0]");
    default:
      return Off();
  }
}

}  // namespace

TutorialStep TutorialStep::Choose(int idx, bool isScreenOpen) {
  // Numbers outside 1 to kLastStep are off; numbers inside without a case reach the default
  // branches and are off too.
  if (idx < 1 || idx > kLastStep) return Off();
  return isScreenOpen ? InScreen(idx) : WithoutScreen(idx);
}

// Moment kinds are numbered apart from the steps: kind 8 is the training icon, while step 8 is the
// gacha icon.
engine::Vec3 TutorialStep::MomentPosition(int kind) {
  TutorialStep step;
  if (kind == 4 || (kind >= 47 && kind <= 50)) step = At("raidIcon");
  else if (kind == 5 || (kind >= 38 && kind <= 40) || kind == 60) step = At("troopIcon");
  else if (kind == 6 || kind == 34 || kind == 53) step = At("imgFace");
  else if ((kind >= 7 && kind <= 15) || kind == 37 || kind == 46 || kind == 58 || kind == 59)
    step = At("trainingIcon");
  else if (kind >= 16 && kind <= 21) step = At("gachaIcon");
  else if (kind == 22 || kind == 23) step = At("questIcon");
  else if ((kind >= 26 && kind <= 31) || kind == 44 || kind == 45) step = At("equipIcon");
  else if (kind == 32 || kind == 52) step = At("treasureIcon");
  else if (kind == 35) step = At("aniBossBtn");
  else if (kind == 41) step = At("skillCards[0]");
  else if (kind == 43) step = At("imgAuto");
  else if (kind == 51) step = MenuOrCollection();
  else if (kind >= 54 && kind <= 57) step = At(Indexed("adBuffBtns", kind - 54));
  // The z value tells the caller whether there is a target: kNoPosition for an unlisted kind or an
  // absent control, 0 otherwise. The control's own z is dropped.
  if (step.action != Action::point) return {0, 0, kNoPosition};
  return {step.position.x, step.position.y, 0};
}
