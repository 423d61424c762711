#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "core/BigInteger.h"

// What the battle rules send to and read from the back end: the play-data log of a finished
// fight, the raid's world score and the player's stage rank (a first clear's diamonds go
// through the grant's economy log). The back-end client implements it; a battle with none
// sends nothing.
class IBattleBackEnd {
 public:
  virtual ~IBattleBackEnd() = default;
  virtual std::string UserId() const = 0;
  virtual void LogPlayData(nlohmann::ordered_json data) = 0;
  virtual void SendMyWorldRanking(const BigInteger& score) = 0;
  // Asks for the stage rank; MyStageRanking changes when the answer arrives.
  virtual void GetMyStageRanking() = 0;
  virtual int MyStageRanking() const = 0;
};
