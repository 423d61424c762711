#pragma once

#include <vector>

#include "data/TableLoadError.h"

namespace Tabrel::QX {

// Every table load that failed since the last Clear, in order, so the
// start-up scene can show what is wrong with the data instead of waiting.
class TableLoadErrors {
 public:
  static void Add(TableLoadError error);
  static const std::vector<TableLoadError>& All();
  static bool Any();
  static void Clear();
};

}  // namespace Tabrel::QX
