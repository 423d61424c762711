#pragma once

// The destruction and attribute-stone battles' scenes ("DestructionBattle_v1",
// "AttributeStoneBattle_v1") and their lobby tabs, as the engine loads them and as the screen
// registry lists them. Opened by name, a scene starts a fight of its first kind over the
// sample record, so its picture shows the battle under way.
class DungeonScreens {
 public:
  // The two scene builders, with the engine's scene manager.
  static void RegisterScenes();
  // The scenes and the two tab widgets as entries of the screen registry.
  static void Register();
};
