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

// One enemy of the tier promotion battle; per group the first rank-1 row is every normal enemy and
// the first rank-2 row the boss.
class TierBattleEnemyData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;                      // enemy id, also the id of its battle card
  int group_idx = 0;                // enemy group, matched against TierBattleData.group_idx
  int rank = 0;                     // E_EnemyRank: 1 normal, else boss
  int name_string_idx = 0;          // its name in the text table
  int attribute = 0;                // E_Attribute
  int grade = 0;                    // not read: the card's grade follows rank
  int nationality = 0;              // E_Nationality
  std::string atk;                  // attack power, decimal text of a big integer
  std::string hp;                   // HP, decimal text of a big integer, used unchanged
  float spd = 0;                    // seconds between two attacks
  std::string character_img1_name;  // picture in the face atlas
  std::string character_img2_name;  // second picture; blank for none
  std::string character_img3_name;  // third picture; blank for none

  static constexpr const char* kTableSet = "DatabaseStage";
  static constexpr const char* kSheetName = "TierBattleEnemyData";
  static constexpr const char* spreadSheetID = "1PD2phaa70dnwWfzc5D2HBHHkmIX9jisI-2ozDGQueQw";
  static constexpr const char* sheetID = "718541123";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, TierBattleEnemyData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<TierBattleEnemyData>> TierBattleEnemyDataMap;
  static std::vector<std::shared_ptr<TierBattleEnemyData>> TierBattleEnemyDataList;

  static const std::vector<Tabrel::QX::FieldBinding<TierBattleEnemyData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const TierBattleEnemyData& data,
                    std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseStage
