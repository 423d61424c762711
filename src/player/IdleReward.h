#pragma once

#include <optional>

#include "core/BigInteger.h"
#include "core/DateTime.h"

namespace DatabaseStage {
class StageData;
}

// The idle reward: gold and experience for the whole minutes since the
// record was last saved, up to "afkTimeMax" minutes, at the current stage's
// rates. Paid once per launch: paying clears the save date it counts from.
class IdleReward {
 public:
  struct Payout {
    int minutes = 0;
    BigInteger gold;
    BigInteger exp;
  };

  // The whole minutes to pay for between the save date and now, clamped to
  // 0 .. maxMinutes; empty when there is no save date or it lies less than a
  // minute away (a clock set back pays 0 minutes).
  static std::optional<int> IdleMinutes(const DateTime& lastSave, const DateTime& now,
                                        int maxMinutes);
  // Pays the reward of the record's save date at the stage's rates and
  // saves; empty (nothing paid) when it is not due.
  static std::optional<Payout> Pay(const DatabaseStage::StageData& stage);
};
