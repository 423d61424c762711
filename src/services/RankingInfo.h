#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "player/UserDataForRanking.h"

// One entry of a ranking's top list: who, the place, what is shown of the
// player and the score (for the stage ranking the reached stage), with the
// player's troop summary when the entry carries one.
class RankingInfo {
 public:
  std::string userID;
  int rank = 0;
  std::string displayName;
  std::string profileImagePath;
  int score = 0;
  std::optional<UserDataForRanking> data;

  // An entry of the stage ranking's "topRanklist": the score is "stage",
  // and "info" is read as the troop summary when it is longer than 20
  // characters. None when "rank" or "stage" is missing or not a number.
  static std::optional<RankingInfo> FromStageEntry(const nlohmann::json& entry);
  // The troop summary's JSON text; none when it is not an object.
  static std::optional<UserDataForRanking> ParseUserData(const std::string& text);
  static std::string UserDataJson(const UserDataForRanking& data);
};
