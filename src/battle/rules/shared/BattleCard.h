#pragma once

#include <memory>
#include <optional>

#include "battle/rules/shared/E_StatusEffect.h"
#include "core/BigInteger.h"
#include "player/CardBaseData.h"
#include "player/CardInfo.h"
#include "player/E_Card.h"
#include "player/IBattleCard.h"

namespace DatabaseStage {
class EnemyData;
}

// One card of the battle's rules, without pictures: who it is, where it stands, its HP and the
// flags of its life (unbeatable while it enters, about to die once a hit empties it, dead, kill
// reported). The stage battle owns these and the drawing only reads them. Its id owns the card's
// delayed actions in the battle schedule, so returning the card cancels them.
class BattleCard final : public IBattleCard {
 public:
  int id = 0;
  bool active = false;
  E_Card cardType = E_Card::none;
  CardBaseData baseData;
  float x = 0;
  float y = 0;
  BigInteger nowHp;
  BigInteger maxHp;
  bool isDead = false;
  bool willDead = false;
  bool isUnbeatable = false;
  bool isSendData = false;
  int damageCount = 0;
  // Bosses: their row, attack power and attack interval.
  std::shared_ptr<DatabaseStage::EnemyData> enemyData;
  BigInteger defaultAttackPower;
  BigInteger defaultHealthPower;
  float spd = 0;
  // Followers: the owned card as it was when the card took the field. A copy, not a pointer
  // into the inventory: a draw or a sort moves the inventory's cards under a running battle.
  std::optional<CardInfo> item;
  int level = 0;
  // Leader: cycles 0, 1, 2 over the swings.
  int attackCount = 0;
  // Camp: the HP it was given.
  BigInteger originalHp;
  // The status mark over the card and the battle time it goes at.
  E_StatusEffect statusEffect = E_StatusEffect::none;
  float statusEffectUntil = 0;

  const CardBaseData& cardBaseData() const override { return baseData; }

  bool isMyCard() const { return cardType == E_Card::myLeader || cardType == E_Card::myFollower; }
  // The x the range questions measure: the position plus the offset of the card's kind.
  float nowPosition() const;
  bool IsLivingState() const { return !isDead && !willDead; }
  bool CanDamage() const;
  // A fresh life for a pooled card.
  void Reset(E_Card type);

  static float PositionOffset(E_Card type);
};
