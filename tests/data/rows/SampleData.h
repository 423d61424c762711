/*
 * Declares a row type together with the static storage its rows are loaded into. Load hands the
 * map, list and loaded flag to the shared loader, while Fields gives the member bindings.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/RowTable.h"

namespace DatabaseSample {

// A test table with one column of every field type the game's tables use.
class SampleData {
 public:
  int idx = 0;
  float value = 0;
  std::string name;
  std::vector<int> numbers;
  std::vector<float> rates;
  std::vector<std::string> words;
  std::optional<InventoryItemInfo> reward;
  // An element may be an empty optional, so a list position can exist without holding an item.
  std::vector<std::optional<InventoryItemInfo>> rewards;

  static constexpr const char* kTableSet = "DatabaseSample";
  static constexpr const char* kSheetName = "SampleData";
  using Key = int;
  // Inline statics give one copy for the program, whichever sources include this header.
  static inline bool isLoaded = false;
  static inline std::map<Key, std::shared_ptr<SampleData>> SampleDataMap;
  static inline std::vector<std::shared_ptr<SampleData>> SampleDataList;

  static const std::vector<Tabrel::QX::FieldBinding<SampleData>>& Fields();
  static void Load(bool forceReload = false) {
    Tabrel::QX::LoadRowTable<SampleData>(SampleDataMap, SampleDataList, isLoaded, forceReload);
  }
};

}  // namespace DatabaseSample
