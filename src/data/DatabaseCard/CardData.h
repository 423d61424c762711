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

namespace DatabaseCard {

// One hero card: grade, element, nation, its own skill, the hold bonus every owned card gives, and
// its pictures. Its item id is 1000 + idx.
class CardData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;  // card id
  int name_string_idx = 0;
  int skill_idx = 0;          // SkillData id of the card's own skill
  int nationality = 0;        // E_Nationality
  int attribute = 0;          // E_Attribute (1 red, 2 blue, 3 green); also picks the level-up stone
  int grade = 0;              // E_Grade, 1 normal to 5 ultraRare
  int status_idx = 0;         // E_Status of the hold bonus
  float own_value_start = 0;  // hold bonus at card level 1
  float own_value_levelup = 0;           // hold bonus added for each level above 1
  std::string character_img_name;        // sprite of the large illustration
  std::string character_small_img_name;  // sprite of the small picture
  int stamp_group_idx = 0;               // stamp group the card's stamps are drawn from

  static constexpr const char* kTableSet = "DatabaseCard";
  static constexpr const char* kSheetName = "CardData";
  static constexpr const char* spreadSheetID = "1YtdU7R7xLLLJC8GVw4n0U2o1zTuJIjh7XsDi_DMaDOw";
  static constexpr const char* sheetID = "2071153511";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, CardData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<CardData>> CardDataMap;
  static std::vector<std::shared_ptr<CardData>> CardDataList;

  static const std::vector<Tabrel::QX::FieldBinding<CardData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const CardData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseCard
