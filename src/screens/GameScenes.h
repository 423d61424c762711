#pragma once

// The game's scenes as the engine loads them: "Intro_v1" (the managers that
// live for the whole run, the loading covers and the start-up screen) and
// "Stage_v1" (for now an empty field, where the battle will stand).
class GameScenes {
 public:
  // Registers both scene builders with the engine's scene manager.
  static void Register();
  // The two scenes as entries of the screen registry.
  static void RegisterEntries();
  static constexpr const char* kManagersName = "Managers";
};
