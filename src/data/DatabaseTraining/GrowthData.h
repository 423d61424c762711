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

namespace DatabaseTraining {

// One stat grown with stat points: the gain and the stat-point price per growth level.
class GrowthData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;                     // row id
  int status_idx = 0;              // E_Status grown
  float levelup_growth_value = 0;  // stat gained per growth level
  int price = 0;                   // stat points per growth level
  int max_level = 0;

  static constexpr const char* kTableSet = "DatabaseTraining";
  static constexpr const char* kSheetName = "GrowthData";
  static constexpr const char* spreadSheetID = "14M-4Bvkc-nLuHKafDaKoTNq_586XoPIJCtWsJKuehF8";
  static constexpr const char* sheetID = "782214012";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, GrowthData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<GrowthData>> GrowthDataMap;
  static std::vector<std::shared_ptr<GrowthData>> GrowthDataList;

  static const std::vector<Tabrel::QX::FieldBinding<GrowthData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const GrowthData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseTraining
