#pragma once

// The skill bars' widgets as entries of the screen registry (each drawn over the sample
// record's troop), and what the bars reach above the battle folder: the slot-opening question.
class SkillBarScreens {
 public:
  static void Register();
};
