#pragma once

#include <cstddef>
#include <vector>

// Every data table of the game, in the order the table manager loads them. The manager and the
// data consistency check walk this one list instead of naming the 53 row classes each.
class AllTables {
 public:
  struct Entry {
    const char* tableSet;   // table-set file, e.g. "DatabaseCard"
    const char* sheetName;  // sheet in that file, the short name of the row class
    void (*load)(bool forceReload);
    bool (*isLoaded)();
    std::size_t (*rowCount)();
  };

  static const std::vector<Entry>& List();
};
