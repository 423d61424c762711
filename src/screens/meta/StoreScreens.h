#pragma once

// Registers the store, battle-pass, rewarded-video, attendance and
// idle-reward screens: their entries in the screen list, how the popup
// manager and the top bar open them, the top bar's ad-buff icons, and the
// greeting at the first stage start.
class StoreScreens {
 public:
  static void Register();
  // How the popup manager, the top bar and the stage battle reach the
  // screens; Register installs them, a test world installs them again.
  static void InstallOpeners();
  // The settings' attendance button: the days shown without taking one.
  static void OpenAttendanceWithoutReward();
  static void OpenBattlePass();
  // The top bar's ad-buff icons, made with the first refresh.
  static void RefreshAdBuffIcons();
};
