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
#include "data/E_Grade.h"

namespace DatabaseExample {

// A grade's name, for the golden file.
class GradeNameData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;
  E_Grade grade{};  // read by its member's name
  std::string name;
  std::vector<std::optional<InventoryItemInfo>> rewards;

  static constexpr const char* kTableSet = "DatabaseExample";
  static constexpr const char* kSheetName = "GradeNameData";
  static constexpr const char* spreadSheetID = "1G6lHshUx08HpgZmNJzrXp5KFZLjiRBJsD_bdqNMgWAA";
  static constexpr const char* sheetID = "1268960475";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, GradeNameData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<GradeNameData>> GradeNameDataMap;
  static std::vector<std::shared_ptr<GradeNameData>> GradeNameDataList;

  static const std::vector<Tabrel::QX::FieldBinding<GradeNameData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const GradeNameData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseExample
