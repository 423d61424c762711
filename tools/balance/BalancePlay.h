#pragma once

#include <cstdint>

// Plays the stage battle's rules from a new player's record for some game minutes, with no
// field and no screens: the record, stat, quest, unlock and table managers stand in a bare
// scene, and the battle steps at 60 frames a second on its own seeded random source, entering
// each boss by itself and again after a failure. It answers, beside the estimate, how far a
// player who spends nothing gets in that time; the same seed plays the same.
class BalancePlay {
 public:
  struct Result {
    int highestStage = 0;
    int stagesCleared = 0;
    int failures = 0;
    int kills = 0;
    double gold = 0;
  };

  // The tables must be loaded; the record is saved under the persistent data folder.
  static Result Run(double minutes, uint64_t seed);
};
