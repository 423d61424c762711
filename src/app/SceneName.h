#pragma once

#include <optional>
#include <string>

// The game's scenes; a value's name is its scene's name.
enum class SceneName {
  NONE = -1,
  Governing_v1 = 0,
  Intro_v1 = 1,
  Stage_v1 = 2,
  Subjugation_v1 = 3,
  NavalBattle_v1 = 4,
  Raid_v2 = 5,
  Pvp_v1 = 6,
  NewBattleScene = 7,
  Stage_v1_test = 8,
  Jeokbyeok_v1 = 9,
  TierBattle_v1 = 10,
  DestructionBattle_v1 = 11,
  AttributeStoneBattle_v1 = 12,
};

// "NONE" for a value outside the list.
const char* SceneNameText(SceneName name);
// The value named so, if there is one.
std::optional<SceneName> SceneNameFromText(const std::string& text);
