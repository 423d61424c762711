#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "player/RaidRankInfo.h"

// The world ranking of the raid as the lobby shows it, read from the back end's answer: the
// player's rank and best score, and the top list ordered by rank (equal ranks keep the answer's
// order). The answer comes from outside, so its shape and numbers are checked: a malformed
// answer is refused as a whole, a malformed entry is left out, each with an error naming it.
class RaidRankingResult {
 public:
  static constexpr int kMaxRows = 100;
  static constexpr const char* kNoScore = "-999";

  int myRanking = 0;
  std::string myScore = "0";  // decimal text, or "-999" when the player has no score
  std::vector<RaidRankInfo> nowInfos;

  // False (with the reason in error) when the answer is not a list whose first element holds a
  // whole "myRanking" of 0 or more, a decimal or "-999" "myScore" and a "topRanklist" list.
  bool Read(const nlohmann::json& reply, std::string* error = nullptr);
  // A world ranking answer for a screen opened without a back end: the player `me` fourth
  // under three others.
  static nlohmann::json SampleAnswer(const std::string& me);
  bool hasScore() const { return myRanking > 0 && myScore != kNoScore; }

  // Decimal digits only, with no sign (the scores of the list).
  static bool IsDecimal(const std::string& text);
};
