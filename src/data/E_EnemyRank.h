#pragma once

// Rank of an enemy row: the waves and the camp are normal, the stage's last fight a boss.
enum class E_EnemyRank : int {
  normal = 1,
  boss = 2,
};
