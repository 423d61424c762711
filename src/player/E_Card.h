#pragma once

// The role of a card on the battlefield.
enum class E_Card {
  none = 0,
  myLeader = 1,
  myFollower = 2,
  normalEnemy = 3,
  bossEnemy = 4,
  raidBoss = 5,
  tierEnemy = 6,
  tierBoss = 7,
  camp = 8,
  destructionGold = 9,
  destructionStone = 10,
  destructionExp = 11,
  attributeRed = 12,
  attributeBlue = 13,
  attributeGreen = 14,
};
