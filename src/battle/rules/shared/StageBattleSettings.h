#pragma once

#include <map>

// The stage field's placed values: distances, lines and pauses the battle runs by. Kept in one
// place so the field, the tests and the benchmark share them.
struct StageBattleSettings {
  float enemySpawnInterval = 14.0f;
  float enemyContactXPos = 0.5f;
  float enemyAttackAreaXPos = 2.0f;
  float skillSearchTimeInterval = 0.5f;
  float skillDelay = 1.0f;
  float enemyToEnemyXInterval = 1.4f;
  float enemyYValue = 0.5f;
  float firstEnemySpawnX = 10.0f;
  float firstEnemySpawnY = -0.3f;
  float backgroundSpeedMultiplier = 0.5f;
  // Party layout.
  float posXLeader = 1.0f;
  float posXFirstHero = 3.1f;
  float posYHero = 1.0f;
  float intervalXHero = 1.6f;
  float xAddValue = 0;
  // The leader's template lets swings become rate attacks.
  int criticalSkillNum = 0;
  // A hero projectile's front: world units per second, and seconds until it is gone.
  float projectileSpeed = 20.0f;
  float projectileLife = 1.5f;

  // When a skill effect's damage lands, by effect number: the pool's action delay before the
  // effect shows, the effect's own delay, and the damage delay after it shows.
  struct EffectTiming {
    float actionDelay = 0;
    float delayForAction = 0;
    float damageDelay = 0;
  };
  std::map<int, EffectTiming> effectTimings;

  EffectTiming TimingOf(int effect) const {
    auto it = effectTimings.find(effect);
    return it == effectTimings.end() ? EffectTiming{} : it->second;
  }
};
