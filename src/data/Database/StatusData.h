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

namespace Database {

// One stat kind (an E_Status number): its name, its base value and how its values are shown.
class StatusData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;              // the E_Status number
  int name_idx = 0;         // text id of the stat's name
  float default_value = 0;  // base value before any source is applied
  int display_string = 0;   // text id of the stat's label in the profile's buff list
  int display_type = 0;     // E_DisplayType number passed to the number formatter

  static constexpr const char* kTableSet = "Database";
  static constexpr const char* kSheetName = "StatusData";
  static constexpr const char* spreadSheetID = "1wujWmm0Oh5cSaFPfloX-71x514sroovwxcZvnY6ObSM";
  static constexpr const char* sheetID = "33685640";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, StatusData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<StatusData>> StatusDataMap;
  static std::vector<std::shared_ptr<StatusData>> StatusDataList;

  static const std::vector<Tabrel::QX::FieldBinding<StatusData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const StatusData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace Database
