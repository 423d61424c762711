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

namespace DatabaseGacha {

// One stamp ability: the stat a stamp raises and the bounds of its value by stamp grade.
class StampAbilityData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;            // ability id, stored in a stamp slot of the player record
  int group_idx = 0;      // stamp group in which the ability can be drawn
  int status_idx = 0;     // E_Status raised
  float status_unit = 0;  // step of the drawn value
  // bounds b1..b5: grade g < 5 draws from b(g) below b(g+1); grade 5 takes b5
  std::vector<float> result_value;

  static constexpr const char* kTableSet = "DatabaseGacha";
  static constexpr const char* kSheetName = "StampAbilityData";
  static constexpr const char* spreadSheetID = "1qwU5CijiayAfF5gjQXBD6OYVqmR1Z34Smcn3j8I2PUo";
  static constexpr const char* sheetID = "1548484400";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, StampAbilityData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<StampAbilityData>> StampAbilityDataMap;
  static std::vector<std::shared_ptr<StampAbilityData>> StampAbilityDataList;

  static const std::vector<Tabrel::QX::FieldBinding<StampAbilityData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const StampAbilityData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseGacha
