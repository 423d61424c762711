#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/TableSetColumns.h"

namespace Tabrel::QX {

// Table-set files read and parsed once per load pass: a table set holds
// several tables, and each asks for the same file. The table manager calls
// Clear when all tables are loaded, so a later reload reads the files anew.
class TableSetCache {
 public:
  struct Entry {
    bool found = false;
    // The file the text came from, as named in messages.
    std::string origin;
    // Empty when the text is not JSON or could not be read; error then says why.
    std::optional<TableSetColumns> table;
    std::string error;
  };

  // Reads and parses the table set through QuadraCore's reader on the first
  // ask after a Clear; later asks get the same entry.
  static const Entry& Get(const std::string& tableSet);
  // Starts reading and parsing these table sets on a few helper threads,
  // kept for the whole run, when the reader is the plain file reader
  // (another reader is asked lazily, from this thread), and returns at once.
  // Get reads a set no helper has begun itself, and while a helper still
  // reads the one it asks for, it reads later ones. Nothing is logged until
  // Get hands an entry out, so the log reads as if each file were read on its
  // first ask. Clear waits for the sets being read.
  static void Prefetch(const std::vector<std::string>& tableSets);
  static void Clear();
};

}  // namespace Tabrel::QX
