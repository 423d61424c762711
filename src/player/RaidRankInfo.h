#pragma once

#include <nlohmann/json.hpp>
#include <string>

// One row of the raid world ranking as the back end reports it.
class RaidRankInfo {
 public:
  std::string userID;
  std::string score;  // decimal text of a big integer
  std::string displayName;
  std::string profileImagePath;
  int rank = 0;

  // Fills the row from one ranking entry: the text form of its values under
  // "userID", "score", "displayName", "profileImagePath", and "rank" parsed
  // as an int. False (nothing changed, an error logged) when a key is
  // missing or the rank is not a number.
  bool Set(const nlohmann::json& entry);
};
