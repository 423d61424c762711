#pragma once

#include "engine/Component.h"
#include "player/IBattleCard.h"

// Base of every card on the battlefield: the party's leader and followers, enemies, bosses and
// the special battles' targets. The damage rule reads who a card is from baseData.
class BaseCardObject : public engine::Component, public IBattleCard {
 public:
  CardBaseData baseData;

  const CardBaseData& cardBaseData() const override { return baseData; }
};
