#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "backend/SqlTransaction.h"

namespace backend {

// Remote configuration: named text values the administrator sets and every
// client may read, before sign-in too. "ios_cheat_ver" starts as "0".
class RemoteConfig {
 public:
  // {key: value} of every value.
  static nlohmann::json Values(SqlTransaction& tx);
  static void Set(SqlTransaction& tx, const std::string& key, const std::string& value);
  // False when there was no such key.
  static bool Remove(SqlTransaction& tx, const std::string& key);
};

}  // namespace backend
