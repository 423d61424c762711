#pragma once

// The battle-mode screens' registry entries and openers: the battle lobby (E_Popup raid) with
// its raid tab, the stage select and the sweep, and the raid and tier scenes.
class BattleModeScreens {
 public:
  static void Register();
  // The lobby, made on its own canvas in the current scene when it is not there yet.
  static class Popup_Raid* Lobby();
};
