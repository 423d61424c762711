#pragma once

// Registers the growth and quest screens (training and stamps, quests and
// the main-quest widgets, level-up, profile, card compound): their entries
// in the screen registry, how the popup manager opens them and the top
// bar's hooks they answer.
class GrowthScreens {
 public:
  static void Register();
};
