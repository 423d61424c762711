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

// One horse (items 301 to 320): its number and name.
class HorseData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;       // item id
  int rank = 0;      // the item number; must equal idx mod 100
  int name_idx = 0;  // text id of the horse's name

  static constexpr const char* kTableSet = "DatabaseEquipment";
  static constexpr const char* kSheetName = "HorseData";
  static constexpr const char* spreadSheetID = "1yS-bEMCVtsAjChgrG6T5rfxz4ZS67P0b-jWqb4eC56Y";
  static constexpr const char* sheetID = "453406427";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, HorseData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<HorseData>> HorseDataMap;
  static std::vector<std::shared_ptr<HorseData>> HorseDataList;

  static const std::vector<Tabrel::QX::FieldBinding<HorseData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const HorseData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseEquipment
