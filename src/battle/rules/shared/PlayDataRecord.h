#pragma once

#include <nlohmann/json.hpp>
#include <string>

// Completes a battle's play-data log record: after the mode's own keys it adds who played
// (user, highest stage, level, tier, date), the troop's leader and its skill levels, the
// equipped weapon and horse, the party's powers and stats, the balances and the troop's
// cards. Every battle mode that logs its plays completes its record here.
class PlayDataRecord {
 public:
  static void Complete(nlohmann::ordered_json& data, const std::string& userId);
};
