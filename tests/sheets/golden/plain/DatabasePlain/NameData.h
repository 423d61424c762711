// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGenerator.cpp; change it there.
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

namespace DatabasePlain {

class NameData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;
  std::string name;
  std::vector<int> counts;

  static constexpr const char* kTableSet = "DatabasePlain";
  static constexpr const char* kSheetName = "NameData";
  static constexpr const char* spreadSheetID = "166E5wWKRpW_gG342n3mbAY8r8DVCoV_f96-CyT78usE";
  static constexpr const char* sheetID = "1888297905";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, NameData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<NameData>> NameDataMap;
  static std::vector<std::shared_ptr<NameData>> NameDataList;

  static const std::vector<Tabrel::QX::FieldBinding<NameData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const NameData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabasePlain
