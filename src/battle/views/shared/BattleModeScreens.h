#pragma once

namespace engine {
class GameObject;
}

// The battle-mode screens' registry entries and openers: the battle lobby (E_Popup raid) with
// its raid tab, the stage select and the sweep, and the raid and tier scenes.
class BattleModeScreens {
 public:
  static void Register();
  // The lobby, the stage select and the sweep, each made on the battle screens' canvas of the
  // current scene when it is not there yet.
  static class Popup_Raid* Lobby();
  static class Popup_StageSelect* StageSelect();
  static class Popup_SweepBattle* Sweep();
  // The lobby on this tab, shown first when shut; the sweep, shown when shut.
  static void OpenLobbyTab(int tab);
  static void OpenSweep();
  // The profile's tier-battle door: the tier scene, or a refusal when there is no battle left.
  static bool EnterTierBattle();
};
