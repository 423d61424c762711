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

namespace DatabaseEquipment {

// The level limit and upgrade cost of equipment for one equipment grade and upgrade level.
class EquipGradeData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;                // equipment grade x 100 + upgrade level
  int grade = 0;              // only part of the key
  int enforcement = 0;        // upgrade level 0 to 5; only part of the key
  int max_level = 0;          // highest item level at this upgrade level
  int enforcement_price = 0;  // spare copies consumed to reach the next upgrade level

  static constexpr const char* kTableSet = "DatabaseEquipment";
  static constexpr const char* kSheetName = "EquipGradeData";
  static constexpr const char* spreadSheetID = "1yS-bEMCVtsAjChgrG6T5rfxz4ZS67P0b-jWqb4eC56Y";
  static constexpr const char* sheetID = "1691736180";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, EquipGradeData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<EquipGradeData>> EquipGradeDataMap;
  static std::vector<std::shared_ptr<EquipGradeData>> EquipGradeDataList;

  static const std::vector<Tabrel::QX::FieldBinding<EquipGradeData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const EquipGradeData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseEquipment
