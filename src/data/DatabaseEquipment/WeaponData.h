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

// One weapon (items 201 to 220): its number and name.
class WeaponData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;       // item id
  int rank = 0;      // the item number; must equal idx mod 100
  int name_idx = 0;  // text id of the weapon's name

  static constexpr const char* kTableSet = "DatabaseEquipment";
  static constexpr const char* kSheetName = "WeaponData";
  static constexpr const char* spreadSheetID = "1yS-bEMCVtsAjChgrG6T5rfxz4ZS67P0b-jWqb4eC56Y";
  static constexpr const char* sheetID = "1527293056";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, WeaponData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<WeaponData>> WeaponDataMap;
  static std::vector<std::shared_ptr<WeaponData>> WeaponDataList;

  static const std::vector<Tabrel::QX::FieldBinding<WeaponData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const WeaponData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseEquipment
