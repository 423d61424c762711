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

// The weight of one stamp grade within one stamp group.
class StampProbabilityData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;                // row key
  int group_idx = 0;          // stamp group: 1 training stamps, else a card's stamp group
  int grade_idx = 0;          // the stamp grade, 1 to 5
  int probability_value = 0;  // weight of the grade; shown with 1000 as 100%

  static constexpr const char* kTableSet = "DatabaseGacha";
  static constexpr const char* kSheetName = "StampProbabilityData";
  static constexpr const char* spreadSheetID = "1qwU5CijiayAfF5gjQXBD6OYVqmR1Z34Smcn3j8I2PUo";
  static constexpr const char* sheetID = "1874570607";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, StampProbabilityData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<StampProbabilityData>> StampProbabilityDataMap;
  static std::vector<std::shared_ptr<StampProbabilityData>> StampProbabilityDataList;

  static const std::vector<Tabrel::QX::FieldBinding<StampProbabilityData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const StampProbabilityData& data,
                    std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseGacha
