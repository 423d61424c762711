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

// One enemy of the stage road. Rank-1 rows of a group are the wave enemies (and the base of the
// enemy camp), rank-2 rows its boss.
class EnemyData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;        // enemy id, also the id of its battle card
  int chapter = 0;    // not read by the game
  int stage = 0;      // not read by the game
  int group_idx = 0;  // enemy group, matched against StageData.group_idx
  int rank = 0;       // E_EnemyRank: 1 normal, 2 boss
  int name_string_idx = 0;
  int attribute = 0;                // E_Attribute
  int grade = 0;                    // not read: the card's grade follows rank
  int nationality = 0;              // E_Nationality
  std::string atk;                  // attack power, decimal text of a big integer
  std::string hp;                   // HP, decimal text of a big integer
  float spd = 0;                    // seconds between two attacks of the boss
  std::string character_img1_name;  // picture in the face atlas
  std::string character_img2_name;  // second picture; blank for none
  std::string character_img3_name;  // third picture; blank for none

  static constexpr const char* kTableSet = "DatabaseStage";
  static constexpr const char* kSheetName = "EnemyData";
  static constexpr const char* spreadSheetID = "1PD2phaa70dnwWfzc5D2HBHHkmIX9jisI-2ozDGQueQw";
  static constexpr const char* sheetID = "1294899379";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, EnemyData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<EnemyData>> EnemyDataMap;
  static std::vector<std::shared_ptr<EnemyData>> EnemyDataList;

  static const std::vector<Tabrel::QX::FieldBinding<EnemyData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const EnemyData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseStage
