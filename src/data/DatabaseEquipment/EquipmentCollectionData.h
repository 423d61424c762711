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

// One equipment collection: a set of items that together give a stat bonus growing with the
// collection's level.
class EquipmentCollectionData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;  // collection id, as kept in the player's record
  int name_string_idx = 0;
  std::vector<int> equip_idx;     // member item ids (weapons, horses, treasures or books)
  int buff_idx = 0;               // E_Status of the bonus
  float buff_start_value = 0;     // bonus at level 0
  float buff_increase_value = 0;  // bonus added per level

  static constexpr const char* kTableSet = "DatabaseEquipment";
  static constexpr const char* kSheetName = "EquipmentCollectionData";
  static constexpr const char* spreadSheetID = "1yS-bEMCVtsAjChgrG6T5rfxz4ZS67P0b-jWqb4eC56Y";
  static constexpr const char* sheetID = "1629694909";
  using Key = int;
  using OnLoadedFromGoogleSheets =
      Tabrel::QX::OnLoadedFromGoogleSheets<Key, EquipmentCollectionData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<EquipmentCollectionData>> EquipmentCollectionDataMap;
  static std::vector<std::shared_ptr<EquipmentCollectionData>> EquipmentCollectionDataList;

  static const std::vector<Tabrel::QX::FieldBinding<EquipmentCollectionData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const EquipmentCollectionData& data,
                    std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseEquipment
