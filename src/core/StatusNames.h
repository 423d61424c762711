#pragma once

#include <string>

#include "core/E_Status.h"

// The names of the stat kinds as the code spells them: the stat report's
// lines and the icon loader's messages.
class StatusNames {
 public:
  // The enumerator's name; the number as text for a value outside the enumeration.
  static std::string Of(int value);
  static std::string Of(E_Status status) { return Of(static_cast<int>(status)); }
};
