#pragma once

#include <memory>

#include "core/BigInteger.h"
#include "player/E_Advantage.h"
#include "player/E_Attack.h"
#include "player/E_Critical.h"

class IBattleCard;
namespace DatabaseSkill {
class LeaderSkillData;
class SkillData;
}  // namespace DatabaseSkill

// One hit or heal as the battle passes it from the acting card to its target: who acts on whom,
// with which skill and level, how hard it landed, and the target's resulting health change.
class ActionData {
 public:
  // The battle's card objects (BaseCardObject).
  IBattleCard* actionCard = nullptr;
  IBattleCard* targetCard = nullptr;
  // Damage is negative.
  BigInteger targetChangedHealthPowerValue;
  std::shared_ptr<DatabaseSkill::SkillData> skillData;
  std::shared_ptr<DatabaseSkill::LeaderSkillData> leaderSkillData;
  E_Attack attackType = E_Attack::none;
  E_Critical criticalType = E_Critical::normal;
  int level = 0;
  float displayDelay = 0;

  // The acting card's advantage over the target by their elements (the stat manager's table);
  // none when either card or the manager is missing.
  E_Advantage advantage() const;
};
