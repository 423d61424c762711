/*
 * Describes a one-column row type for the shared row-table loader. Load passes the loader this
 * class's static map, list and loaded flag, so that state is shared by the whole program.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "data/RowTable.h"

namespace DatabaseMissing {

// A test table whose table-set file exists nowhere.
class GhostData {
 public:
  int idx = 0;

  static constexpr const char* kTableSet = "DatabaseMissing";
  static constexpr const char* kSheetName = "GhostData";
  using Key = int;
  static inline bool isLoaded = false;
  static inline std::map<Key, std::shared_ptr<GhostData>> GhostDataMap;
  static inline std::vector<std::shared_ptr<GhostData>> GhostDataList;

  static const std::vector<Tabrel::QX::FieldBinding<GhostData>>& Fields() {
    // A function-local static: built on the first call, then returned by reference with a lifetime
    // that outlasts the callers.
    static const std::vector<Tabrel::QX::FieldBinding<GhostData>> fields = {
        Tabrel::QX::Bind(&GhostData::idx)};
    return fields;
  }
  static void Load(bool forceReload = false) {
    Tabrel::QX::LoadRowTable<GhostData>(GhostDataMap, GhostDataList, isLoaded, forceReload);
  }
};

}  // namespace DatabaseMissing
