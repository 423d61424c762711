#pragma once

#include <vector>

// The player summary attached to ranking requests: the current troop's
// leader, each slot as card id x 100 + upgrade level, and the equipped
// weapon and horse likewise.
struct UserDataForRanking {
  int leaderIdx = 0;
  int tier = 0;
  int level = 0;
  std::vector<int> cards;
  int weapon = 0;
  int horse = 0;
};
