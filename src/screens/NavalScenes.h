#pragma once

// The naval mini-game's scene "NavalBattle_v1" and its screens, and the duel's leftover
// panels, as entries of the screen registry. Nothing in the game loads the naval scene; it is
// opened by its name (--open NavalBattle_v1), and the duel panels by theirs.
class NavalScenes {
 public:
  // Registers the scene builder with the engine's scene manager.
  static void Register();
  static void RegisterEntries();
};
