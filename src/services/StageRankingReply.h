#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/RankingInfo.h"

// The stage ranking's reply read as the ranking screen shows it: the
// player's own rank and the top list in reply order. A reply without its
// first map, "myRanking" or "topRanklist" is a failure with a message; an
// entry that cannot be read is left out and logged.
class StageRankingReply {
 public:
  int myRanking = 0;
  std::vector<RankingInfo> entries;

  static std::optional<StageRankingReply> Parse(const nlohmann::json& reply, std::string& error);
};
