#pragma once

// What kind of hit or heal an action is.
enum class E_Attack {
  none = 0,
  normal = 1,
  rateAttack = 2,
  followerSkill = 3,
  leaderSkill = 4,
  raidEnemy = 5,
  raidEnemySkill = 6,
  tierEnemy = 7,
  heal = 8,
};
