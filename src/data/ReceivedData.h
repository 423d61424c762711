#pragma once

#include <string>

#include "data/ReceivedResult.h"

namespace Tabrel::QX {

// What every reply of the spreadsheet web service carries.
struct ReceivedData {
  std::string instruction;
  ReceivedResult result = ReceivedResult::Success;
};

}  // namespace Tabrel::QX
