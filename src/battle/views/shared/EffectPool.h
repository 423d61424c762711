#pragma once

#include <memory>
#include <vector>

#include "battle/rules/shared/E_Effect.h"
#include "battle/views/shared/EffectObject.h"

// The pool of one effect kind: idle objects and objects out. Taking from an empty pool makes
// exactly one object, so a pool holds the most ever out at once (at least its first count) and
// never shrinks. A skill pool also carries the skill's action and damage delays.
class EffectPool {
 public:
  E_Effect type = E_Effect::NONE;
  int effectNum = 0;
  int firstSpawnCount = 0;
  // Skill pools: the waits the hero-skill code reads.
  float actionDelay = 0;
  float damageDelay = 0;

  void Init();
  // The first idle object, moved out; still inactive.
  EffectObject* GetEffect();
  void ReturnEffect(EffectObject& effect);
  // An object spawned as another kind moves to that kind's pool when it returns.
  std::unique_ptr<EffectObject> Release(EffectObject& effect);
  void Receive(std::unique_ptr<EffectObject> effect);
  bool Holds(const EffectObject& effect) const;
  size_t objectCount() const { return owned_.size(); }
  size_t availableCount() const { return poolAvailable_.size(); }
  const std::vector<EffectObject*>& poolInBattle() const { return poolInBattle_; }

 private:
  void InstantiateEffectFromPrefab(int count);

  std::vector<std::unique_ptr<EffectObject>> owned_;
  std::vector<EffectObject*> poolAvailable_;
  std::vector<EffectObject*> poolInBattle_;
};
