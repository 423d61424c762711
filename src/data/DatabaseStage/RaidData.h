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
  static constexpr const char* spreadSheetID = "1PD2phaa70dnwWfzc5D2HBHHkmIX9jisI-2ozDGQueQw";
  static constexpr const char* sheetID = "550939782";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, RaidData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<RaidData>> RaidDataMap;
  static std::vector<std::shared_ptr<RaidData>> RaidDataList;

  static const std::vector<Tabrel::QX::FieldBinding<RaidData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const RaidData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseStage
