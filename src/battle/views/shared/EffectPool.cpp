/*
 * Keeps one kind's effects in three lists: owned_ holds the objects themselves, the other two hold
 * bare pointers to the idle ones and those out. GetEffect and ReturnEffect shift a pointer between
 * those two, while Release and Receive pass ownership from pool to pool.
 */
#include "battle/views/shared/EffectPool.h"

#include <algorithm>

void EffectPool::Init() {
  poolAvailable_.clear();
  poolInBattle_.clear();
  owned_.clear();
  // A type set beforehand wins over effectNum.
  if (type == E_Effect::NONE) type = static_cast<E_Effect>(effectNum);
  InstantiateEffectFromPrefab(firstSpawnCount);
}

void EffectPool::InstantiateEffectFromPrefab(int count) {
  for (int k = 0; k < count; ++k) {
    owned_.push_back(std::make_unique<EffectObject>());
    owned_.back()->type = type;
    poolAvailable_.push_back(owned_.back().get());
  }
}

EffectObject* EffectPool::GetEffect() {
  if (poolAvailable_.empty()) InstantiateEffectFromPrefab(1);
  EffectObject* effect = poolAvailable_.front();
  poolAvailable_.erase(poolAvailable_.begin());
  poolInBattle_.push_back(effect);
  return effect;
}

void EffectPool::ReturnEffect(EffectObject& effect) {
  effect.active = false;
  // A repeated return adds no second entry, which would let one object be handed out twice.
  if (std::find(poolAvailable_.begin(), poolAvailable_.end(), &effect) == poolAvailable_.end())
    poolAvailable_.push_back(&effect);
  std::erase(poolInBattle_, &effect);
}

std::unique_ptr<EffectObject> EffectPool::Release(EffectObject& effect) {
  // Both pointers go before ownership does, so neither list points at an object the pool has given
  // up.
  std::erase(poolInBattle_, &effect);
  std::erase(poolAvailable_, &effect);
  for (auto it = owned_.begin(); it != owned_.end(); ++it)
    if (it->get() == &effect) {
      std::unique_ptr<EffectObject> out = std::move(*it);
      owned_.erase(it);
      return out;
    }
  return nullptr;
}

void EffectPool::Receive(std::unique_ptr<EffectObject> effect) {
  if (!effect) return;
  effect->active = false;
  poolAvailable_.push_back(effect.get());
  owned_.push_back(std::move(effect));
}

bool EffectPool::Holds(const EffectObject& effect) const {
  for (const auto& own : owned_)
    if (own.get() == &effect) return true;
  return false;
}
