#pragma once

// The settings, mail box, chat panel, stage ranking and portrait cell:
// their entries in the screen list (filled with sample data for pictures
// and the test over all screens), and the hooks through which the frame's
// buttons open them.
class MetaScreens {
 public:
  static void Register();
  // The openers of the popup manager, the top bar and the left bar; again
  // after an engine reset (tests).
  static void InstallHooks();
  static void OpenRanking();
  static void OpenSetting();
  static constexpr int kSortingOrder = 300;
};
