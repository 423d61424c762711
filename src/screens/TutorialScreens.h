#pragma once

// Installs the controls of the screens and the stage that the tutorial arrow
// points at (TutorialTargets), and the main-quest widget's momentary arrow.
class TutorialScreens {
 public:
  static void Register();
};
