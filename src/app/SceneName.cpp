/*
 * Converts between SceneName values and their texts by scanning one table in both directions. A
 * new enum value needs a row here, or its text becomes "NONE" and its scene name is not
 * recognised.
 */
#include "app/SceneName.h"

#include <array>
#include <utility>

namespace {

// The array size is fixed at 14, so adding a scene means raising it along with the new row.
constexpr std::array<std::pair<SceneName, const char*>, 14> kNames{{
    {SceneName::NONE, "NONE"},
    {SceneName::Governing_v1, "Governing_v1"},
    {SceneName::Intro_v1, "Intro_v1"},
    {SceneName::Stage_v1, "Stage_v1"},
    {SceneName::Subjugation_v1, "Subjugation_v1"},
    {SceneName::NavalBattle_v1, "NavalBattle_v1"},
    {SceneName::Raid_v2, "Raid_v2"},
    {SceneName::Pvp_v1, "Pvp_v1"},
    {SceneName::NewBattleScene, "NewBattleScene"},
    {SceneName::Stage_v1_test, "Stage_v1_test"},
    {SceneName::Jeokbyeok_v1, "Jeokbyeok_v1"},
    {SceneName::TierBattle_v1, "TierBattle_v1"},
    {SceneName::DestructionBattle_v1, "DestructionBattle_v1"},
    {SceneName::AttributeStoneBattle_v1, "AttributeStoneBattle_v1"},
}};

}  // namespace

const char* SceneNameText(SceneName name) {
  for (const auto& [value, text] : kNames)
    if (value == name) return text;
  return "NONE";
}

std::optional<SceneName> SceneNameFromText(const std::string& text) {
  for (const auto& [value, name] : kNames)
    if (text == name) return value;
  return std::nullopt;
}
