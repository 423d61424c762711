#pragma once

// What the frame asks of the skill bars its bottom bar carries: the battle layer builds the
// bars and installs them (Navigation_BottomCanvas::SetSkillBars), the frame only holds the place.
class ISkillBars {
 public:
  virtual ~ISkillBars() = default;
  // A level-up opened the hero slot at this index: it plays its opening.
  virtual void SetOpenSlot(int index) = 0;
  // The open-slot count changed: locks and empty slots are shown afresh.
  virtual void RefreshSlotLevel() = 0;
};
