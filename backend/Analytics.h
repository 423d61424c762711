#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/SqlTransaction.h"

namespace backend {

// Analytics events: a name ("new_user", "menu", ...) and a few parameters,
// recorded with the sender and the time of arrival.
class Analytics {
 public:
  // `event` is {"name": text, "params": {key: text or number}}.
  static void Record(SqlTransaction& tx, const std::string& uid, const nlohmann::json& event,
                     std::int64_t now);
  static void Erase(SqlTransaction& tx, const std::string& uid);
};

}  // namespace backend
