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

// One leader skill: an active skill fired from the leader-skill cards, the rate passive or a buff
// passive, with its level limits and its values by level.
class LeaderSkillData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;  // leader slot x 100 + 101 to 105 (101..105 liu, 201..205 cao, 301..305 sun)
  int level_up_number = 0;  // not read by the game
  int type = 0;             // 2 active skill, 3 rate passive, else buff passive
  int name_string_idx = 0;
  // tier thresholds that, with LeaderSkillLimit{n}, set the top level
  std::vector<int> level_limit_by_tier_idxs;
  int tooltip_string_idx = 0;
  float cooltime_second = 0;    // for the rate passive: the least time between two triggers
  float probability_10000 = 0;  // rate passive chance in ten-thousandths
  int skill_effect_type = 0;    // read only by the tooltip
  int target_type = 0;          // read only by the tooltip
  int attribute_type = 0;       // tooltip word and name colour
  int condition_range = 0;      // 0 fires at once; else waits until an enemy is within range step 1
  int effect_range = 0;         // range step of a strike's area
  int repeat_count = 0;         // strikes
  float repeat_interval = 0;    // seconds between two strikes
  float buff_duration_time = 0;  // buff duration at level 0, in seconds
  // E_Status kinds raised; entry k pairs with entry k of the coefficient lists
  std::vector<int> buff_idx;
  // values at level 0; entry 0 is also a strike's damage factor
  std::vector<float> skill_coefficient;
  std::vector<float> levelup_coefficient;  // increase of each entry per level
  float levelup_buff_duration_time = 0;    // buff duration added per level
  float levelup_buff_duration_max = 0;     // longest buff duration, in seconds
  std::string skill_filename;              // not read by the game
  int effect_number = 0;                   // E_Effect pool of the visual effect
  int effect_parent = 0;                   // 2 attaches the effect to the scrolling background
  std::string skill_icon;                  // sprite name
  std::string sound_name;                  // effect clip played when the skill fires

  static constexpr const char* kTableSet = "DatabaseSkill";
  static constexpr const char* kSheetName = "LeaderSkillData";
  static constexpr const char* spreadSheetID = "1ukKPGSGimCP85rfLxA31bacjxGFPLIxefwHLTm6b3JE";
  static constexpr const char* sheetID = "1911206882";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, LeaderSkillData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<LeaderSkillData>> LeaderSkillDataMap;
  static std::vector<std::shared_ptr<LeaderSkillData>> LeaderSkillDataList;

  static const std::vector<Tabrel::QX::FieldBinding<LeaderSkillData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const LeaderSkillData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseSkill
