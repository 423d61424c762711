#pragma once

#include "player/CardBaseData.h"

// What the stat rules read of a card on the battlefield: who it is. The
// battle's card objects implement it, so the rules never name the battle.
class IBattleCard {
 public:
  virtual const CardBaseData& cardBaseData() const = 0;

 protected:
  ~IBattleCard() = default;
};
