#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

namespace DatabaseStage {

// One raid boss; the boss of the day is the first row whose appear_day is today (UTC).
class RaidData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;  // raid boss id, also the id of its battle card
  int name_string_idx = 0;
  int name_sub_string_idx = 0;
  int appear_day = 0;        // day of the week, 0 Sunday to 6 Saturday
  int attribute = 0;         // E_Attribute
  int base_atk = 0;          // attack power at the start of a raid
  float atk_increase = 0;    // factor on the attack power after each normal attack
  float atk_spd = 0;         // seconds between normal attacks
  int skill_idx = 0;         // SkillData id of the boss's skill
  float skill_increase = 0;  // factor on the attack power after each skill hit, fraction dropped
  std::string character_img_name;  // picture in the face atlas

  static constexpr const char* kTableSet = "DatabaseStage";
  static constexpr const char* kSheetName = "RaidData";
  using Key = int;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<RaidData>> RaidDataMap;
  static std::vector<std::shared_ptr<RaidData>> RaidDataList;

  static const std::vector<Tabrel::QX::FieldBinding<RaidData>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace DatabaseStage
