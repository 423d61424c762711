#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/RowTable.h"

namespace DatabaseTest {

// A test table: two text fields of the same type (to show binding by
// position), a list, a float and an item.
class UnitData {
 public:
  int idx = 0;
  std::string name;
  std::string title;
  std::vector<int> attack;
  float rate = 0;
  std::optional<InventoryItemInfo> reward;

  static constexpr const char* kTableSet = "DatabaseTest";
  static constexpr const char* kSheetName = "UnitData";
  using Key = int;
  static inline bool isLoaded = false;
  static inline std::map<Key, std::shared_ptr<UnitData>> UnitDataMap;
  static inline std::vector<std::shared_ptr<UnitData>> UnitDataList;

  static const std::vector<Tabrel::QX::FieldBinding<UnitData>>& Fields();
  static void Load(bool forceReload = false) {
    Tabrel::QX::LoadRowTable<UnitData>(UnitDataMap, UnitDataList, isLoaded, forceReload);
  }
};

}  // namespace DatabaseTest
