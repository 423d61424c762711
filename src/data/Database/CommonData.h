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

// One named tuning number of the game (prices, limits, times), read by its key name or, for some
// readers, by its row id.
class CommonData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;      // some readers address a row by this id directly
  std::string key;  // name for the look-up by name, matched ignoring case
  float value = 0;  // readers that need a whole number truncate it

  static constexpr const char* kTableSet = "Database";
  static constexpr const char* kSheetName = "CommonData";
  static constexpr const char* spreadSheetID = "1wujWmm0Oh5cSaFPfloX-71x514sroovwxcZvnY6ObSM";
  static constexpr const char* sheetID = "2092025114";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, CommonData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<CommonData>> CommonDataMap;
  static std::vector<std::shared_ptr<CommonData>> CommonDataList;

  static const std::vector<Tabrel::QX::FieldBinding<CommonData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const CommonData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace Database
