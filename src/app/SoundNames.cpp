/*
 * Maps sound values to names through one table and derives the list of all named sounds from it.
 * Both the table and the list are built on first use and then shared, so callers may keep the
 * returned reference.
 */
#include "app/SoundNames.h"

#include <utility>

namespace {

// A function-local static is built at the first call, so it is ready even for code that runs
// during static initialization.
const std::vector<std::pair<E_Sound, const char*>>& Table() {
  static const std::vector<std::pair<E_Sound, const char*>> table = {
      {E_Sound::NONE, "NONE"},
      {E_Sound::Effect_BossAppear, "Effect_BossAppear"},
      {E_Sound::Effect_BossClear, "Effect_BossClear"},
      {E_Sound::Effect_BossFail, "Effect_BossFail"},
      {E_Sound::Effect_BossWarning, "Effect_BossWarning"},
      {E_Sound::Effect_ChangeSlot, "Effect_ChangeSlot"},
      {E_Sound::Effect_EquipHorse, "Effect_EquipHorse"},
      {E_Sound::Effect_EquipWeapon, "Effect_EquipWeapon"},
      {E_Sound::Effect_FlipPage, "Effect_FlipPage"},
      {E_Sound::Effect_Gacha, "Effect_Gacha"},
      {E_Sound::Effect_LevelUp, "Effect_LevelUp"},
      {E_Sound::Effect_ShopPurchase, "Effect_ShopPurchase"},
      {E_Sound::Effect_SlideOpen, "Effect_SlideOpen"},
      {E_Sound::Effect_Tap, "Effect_Tap"},
      {E_Sound::Effect_Gacha_Start, "Effect_Gacha_Start"},
      {E_Sound::Effect_BossDeath, "Effect_BossDeath"},
      {E_Sound::Effect_CutScene, "Effect_CutScene"},
      {E_Sound::Skill_Normal_1, "Skill_Normal_1"},
      {E_Sound::Skill_Damage_1, "Skill_Damage_1"},
      {E_Sound::BGM_Main_1, "BGM_Main_1"},
      {E_Sound::BGM_Boss_1, "BGM_Boss_1"},
      {E_Sound::BGM_Dungeon_1, "BGM_Dungeon_1"},
      {E_Sound::BGM_Raid_1, "BGM_Raid_1"},
      {E_Sound::BGM_Tier_1, "BGM_Tier_1"},
      {E_Sound::BGM_Title_1, "BGM_Title_1"},
      {E_Sound::BGM_Webtoon_1, "BGM_Webtoon_1"},
  };
  return table;
}

}  // namespace

std::string SoundNames::Name(E_Sound sound) {
  for (const auto& [value, name] : Table())
    if (value == sound) return name;
  // An unlisted number becomes its digits, so a lookup with that name misses and the error shows
  // the number.
  return std::to_string(static_cast<int>(sound));
}

const std::vector<E_Sound>& SoundNames::All() {
  // The list keeps the table's order, so a new row belongs at its place in value order, effects
  // before music. NONE stays in the table for Name but is left out here.
  static const std::vector<E_Sound> all = [] {
    std::vector<E_Sound> values;
    for (const auto& entry : Table())
      if (entry.first != E_Sound::NONE) values.push_back(entry.first);
    return values;
  }();
  return all;
}
