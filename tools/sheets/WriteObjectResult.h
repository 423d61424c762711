#pragma once

#include <nlohmann/json.hpp>

#include "WriteResult.h"
#include "data/ReceivedData.h"

namespace Tabrel::QX {

// The sheet service's reply to writeData. The clients read only its envelope.
struct WriteObjectResult : ReceivedData {
  WriteResult writeResult = WriteResult::Create;

  nlohmann::ordered_json ToJson() const;
};

}  // namespace Tabrel::QX
