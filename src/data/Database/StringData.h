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

// One localised text, named in code by its text id, with one column per language. A text may hold
// the two characters backslash and n for a line break, and {0}..{2} placeholders.
class StringData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;  // text id; 0 is never looked up
  std::string ko;
  std::string en;  // also used for every language without a column of its own
  std::string zhcn;
  std::string zhtw;
  std::string ja;

  static constexpr const char* kTableSet = "Database";
  static constexpr const char* kSheetName = "StringData";
  static constexpr const char* spreadSheetID = "1wujWmm0Oh5cSaFPfloX-71x514sroovwxcZvnY6ObSM";
  static constexpr const char* sheetID = "843830354";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, StringData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<StringData>> StringDataMap;
  static std::vector<std::shared_ptr<StringData>> StringDataList;

  static const std::vector<Tabrel::QX::FieldBinding<StringData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const StringData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace Database
