#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The sheet tooling's view of every data table: the workbook and sheet it
// comes from and its live-reload and write-back entries, reached by sheet
// name. Nothing in the game calls it; the sheet tooling does.
class SheetTables {
 public:
  struct Entry {
    const char* tableSet;
    const char* sheetName;
    const char* spreadSheetID;  // the workbook of the table set
    const char* sheetID;        // the sheet inside it
    // Reloads the table from its sheet into the map and list the game reads;
    // done gets the new row count only when the reload succeeded.
    void (*reload)(std::function<void(std::size_t rows)> done);
    // The cells of every loaded row, in list order, as write-back makes them.
    std::vector<std::vector<std::string>> (*cells)();
    // Sends the loaded row whose key cell reads keyText back to its sheet;
    // false when no row has that key.
    bool (*write)(const std::string& keyText, std::function<void()> onWritten);
  };

  static const std::vector<Entry>& List();
  // The entry of the sheet with this name; null when there is none.
  static const Entry* Find(const std::string& sheetName);
};
