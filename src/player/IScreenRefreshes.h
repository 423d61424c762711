#pragma once

// What lower folders ask the screens above the frame to redraw after a change. Each call does
// nothing while its screen is shut. Installed with the openers by the scene's composition root.
class IScreenRefreshes {
 public:
  virtual ~IScreenRefreshes() = default;
  // Fills the top bar's main-quest widget.
  virtual void ShowMainQuest() = 0;
  // The troop formation's slots, when it is open.
  virtual void RefreshTroopSlots() = 0;
  // The skill bar's slot levels, when the bar shows.
  virtual void RefreshSkillSlotLevels() = 0;
  // The quest screen's list, when it is open.
  virtual void RefreshQuestPopup() = 0;
  virtual void RefreshAdBuffButtons() = 0;
  // A weapon or horse dropped: the equipment screen's new-item marks, when it is open.
  virtual void RefreshEquipmentMarks() = 0;
  // The main-quest widget's tap on a running quest: points the way there for a moment; false
  // when there is no way to point (the widget opens the quest screen instead).
  virtual bool PointMainQuestForMoment() = 0;
};
