#pragma once

#include <optional>

#include "core/BigInteger.h"
#include "player/E_Currency.h"
#include "player/E_Destruction.h"
#include "player/E_Quest.h"

// The three destruction kinds read as one: each kind's stage table (the worth of one kill and
// the HP of every target), its reward currency, the quest a win counts and its number in the
// play-data log. A stage that is missing or whose HP is not a number is an error naming the
// table and the stage, never a guess.
class DestructionStages {
 public:
  struct Stage {
    int stageNum = 0;
    int dropAmount = 0;
    BigInteger enemyHp;
  };

  // The number of stages of the kind (its table's rows).
  static int RowCount(E_Destruction kind);
  // The stage row; empty (an error logged) when missing or unreadable.
  static std::optional<Stage> Find(E_Destruction kind, int stageNum);
  // The currency a win or a sweep pays: gold, player experience, or enchant stones (any other
  // value).
  static E_Currency GetReward(E_Destruction kind);
  static E_Quest SuccessQuest(E_Destruction kind);
  // "battle_type" of the play-data log: the kind + 1.
  static int LogBattleType(E_Destruction kind) { return static_cast<int>(kind) + 1; }
  static const char* TableName(E_Destruction kind);
};
