#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/RowTable.h"

namespace DatabaseTest {

// A test table keyed by text, in the same table set as UnitData.
class KeyedData {
 public:
  std::string key;
  float value = 0;

  static constexpr const char* kTableSet = "DatabaseTest";
  static constexpr const char* kSheetName = "KeyedData";
  using Key = std::string;
  static inline bool isLoaded = false;
  static inline std::map<Key, std::shared_ptr<KeyedData>> KeyedDataMap;
  static inline std::vector<std::shared_ptr<KeyedData>> KeyedDataList;

  static const std::vector<Tabrel::QX::FieldBinding<KeyedData>>& Fields();
  static void Load(bool forceReload = false) {
    Tabrel::QX::LoadRowTable<KeyedData>(KeyedDataMap, KeyedDataList, isLoaded, forceReload);
  }
};

}  // namespace DatabaseTest
