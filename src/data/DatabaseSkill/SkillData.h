// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"
#include "data/RowReload.h"

namespace DatabaseSkill {

// One skill of a hero card or raid boss: what it does when fired, its ranges, strikes or
// projectiles, damage factor, buff and cool-down.
class SkillData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;  // skill id
  int name_string_idx = 0;
  int tooltip_string_idx = 0;
  int skill_effect_type = 0;  // 2 heals, 3 timed stat buff, 4 projectiles, else a direct strike
  int target_type = 0;        // read only by the tooltip
  int attribute_type = 0;     // element as shown: tooltip word and name colour
  int condition_range = 0;  // range step the nearest enemy must be within before auto play fires it
  int effect_range = 0;     // range step of the skill's area
  int collision_count = 0;  // enemies one projectile can hit before it ends
  int projectile_count = 0;       // projectiles fired by one use
  float projectile_interval = 0;  // seconds between two projectiles
  int repeat_count = 0;           // strikes of a direct-strike skill
  float repeat_interval = 0;      // seconds between two strikes
  float skill_coefficient = 0;    // damage (or buff) factor at level 0
  float levelup_coefficient = 0;  // increase of that factor per card level
  int buff_idx = 0;               // E_Status a buff skill raises
  float buff_duration_time = 0;   // seconds the buff lasts
  float cooltime_second = 0;
  int effect_number = 0;   // E_Effect pool of the visual effect
  int effect_parent = 0;   // 2 attaches the effect to the scrolling background
  std::string skill_icon;  // sprite name
  std::string sound_name;  // effect clip played when the skill fires

  static constexpr const char* kTableSet = "DatabaseSkill";
  static constexpr const char* kSheetName = "SkillData";
  static constexpr const char* spreadSheetID = "1ukKPGSGimCP85rfLxA31bacjxGFPLIxefwHLTm6b3JE";
  static constexpr const char* sheetID = "249860214";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, SkillData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<SkillData>> SkillDataMap;
  static std::vector<std::shared_ptr<SkillData>> SkillDataList;

  static const std::vector<Tabrel::QX::FieldBinding<SkillData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const SkillData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseSkill
