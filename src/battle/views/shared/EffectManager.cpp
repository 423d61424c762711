/*
 * Runs the life of battle effects: takes an object from the pool of its kind, places it, and hands
 * it back when its time is up or its owner says so. Pools sit in two lists, general and skill, and
 * the number of an effect's type decides which list it returns to. Spawns, moves and timed returns
 * share one clock, so SetClock or Step must bring it up to date before effects are placed.
 */
#include "battle/views/shared/EffectManager.h"

#include "engine/Log.h"

namespace {

std::string Format(const char* text, const std::string& name) {
  std::string out = text;
  auto at = out.find("{0}");
  if (at != std::string::npos) out.replace(at, 3, name);
  return out;
}

// The type is left unset here; the pool's Init derives it from effectNum.
EffectPool MakePool(int kind, int first, float actionDelay = 0, float damageDelay = 0) {
  EffectPool pool;
  pool.effectNum = kind;
  pool.firstSpawnCount = first;
  pool.actionDelay = actionDelay;
  pool.damageDelay = damageDelay;
  return pool;
}

}  // namespace

EffectManager EffectManager::Standard() {
  EffectManager manager;
  // Kind 5 starts with eight objects and the others with one. A pool that runs dry makes more, so
  // these counts are no upper limit.
  for (int kind : {1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15})
    manager.effects.push_back(MakePool(kind, kind == 5 ? 8 : 1));
  for (int kind = 1001; kind <= 1009; ++kind) manager.effects.push_back(MakePool(kind, 4));
  // Gives 3101 to 3114, 3201 to 3214 and 3301 to 3314, one pool each.
  for (int colour = 1; colour <= 3; ++colour)
    for (int k = 1; k <= 14; ++k)
      manager.skillEffects.push_back(MakePool(3000 + colour * 100 + k, 1));
  for (int base : {3600, 3700, 3800, 3900})
    for (int colour = 1; colour <= 3; ++colour)
      manager.skillEffects.push_back(MakePool(base + colour, 1));
  manager.InitEffects();
  return manager;
}

// Running this again destroys the objects the pools own, so no effect pointer may be kept across
// it.
void EffectManager::InitEffects() {
  for (EffectPool& pool : effects) pool.Init();
  for (EffectPool& pool : skillEffects) pool.Init();
}

std::string EffectManager::KindName(E_Effect type) {
  return std::to_string(static_cast<int>(type));
}

EffectPool* EffectManager::Find(std::vector<EffectPool>& pools, E_Effect type) {
  for (EffectPool& pool : pools)
    if (pool.type == type) return &pool;
  return nullptr;
}

EffectPool* EffectManager::GetEffectPool(E_Effect type) {
  return Find(effects, type);
}

EffectPool* EffectManager::GetSkillEffectPool(E_Effect type) {
  return Find(skillEffects, type);
}

// Null only when the type has no pool; an existing pool makes a new object when none is idle.
EffectObject* EffectManager::Take(std::vector<EffectPool>& pools, E_Effect type) {
  EffectPool* pool = Find(pools, type);
  if (!pool) {
    engine::Log::Error(
        Format("이펙트가 없습니다. 타입 확인해주세요. (TYPE : {0})", KindName(type)));
    return nullptr;
  }
  return pool->GetEffect();
}

EffectObject* EffectManager::GetEffect(E_Effect type) {
  return Take(effects, type);
}

EffectObject* EffectManager::GetSkillEffect(E_Effect type) {
  return Take(skillEffects, type);
}

EffectObject* EffectManager::SpawnEffectObject(float x, float y, E_Effect type,
                                               bool isBackgroundSpawn) {
  EffectObject* effect = GetEffect(type);
  if (!effect) return nullptr;
  effect->active = true;
  effect->onGround = isBackgroundSpawn;
  Spawn(*effect, x, y, type, 1.0f);
  return effect;
}

EffectObject* EffectManager::SpawnSkillEffectObject(float x, float y, E_Effect type,
                                                    bool isBackgroundSpawn) {
  EffectObject* effect = GetSkillEffect(type);
  if (!effect) return nullptr;
  effect->active = true;
  effect->onGround = isBackgroundSpawn;
  Spawn(*effect, x, y, type, 1.0f);
  return effect;
}

// Any earlier move is cancelled, so Move must come after Spawn. The active flag is not touched:
// whoever takes an object directly must set it, or Active() leaves it out.
void EffectManager::Spawn(EffectObject& effect, float x, float y, E_Effect type, float duration,
                          std::function<void()> onComplete) {
  effect.type = type;
  effect.x = x;
  effect.fromX = x;
  effect.y = y;
  effect.moveDuration = 0;
  effect.spawnedAt = now_;
  effect.onComplete = std::move(onComplete);
  effect.variant = static_cast<int>(type);
  // At clock 10 with multiplier 0.5, a life of 1 gives 10.5. A life of 0.1 gives 0, which Step
  // skips. The multiplier is read here once, so a later speed change does not alter this return.
  effect.returnAt = duration > 0.1f ? now_ + duration * multiplier_ : 0;
}

void EffectManager::Move(EffectObject& effect, float toX, float duration, float delay) {
  effect.fromX = effect.x;
  effect.toX = toX;
  effect.moveStart = now_ + delay;
  effect.moveDuration = duration;
}

// Spawn can change an object's type, so the pool that owns it may not be the pool of its type. An
// object taken from kind 5 and spawned as 6 ends up in pool 6. Both lists are searched for the
// owner, since the change may cross them.
void EffectManager::ReturnTo(std::vector<EffectPool>& pools, EffectObject& effect) {
  EffectPool* home = Find(pools, effect.type);
  EffectPool* holder = nullptr;
  for (EffectPool& pool : effects)
    if (pool.Holds(effect)) holder = &pool;
  for (EffectPool& pool : skillEffects)
    if (pool.Holds(effect)) holder = &pool;
  if (!home) {
    engine::Log::Error(
        Format("이펙트베이스가 없습니다. 타입 확인해주세요. (TYPE : {0})", KindName(effect.type)));
    // It belongs to no pool from now on; it stays idle where it is.
    effect.active = false;
    if (holder) {
      auto orphan = holder->Release(effect);
      orphans_.push_back(std::move(orphan));
    }
    return;
  }
  if (holder && holder != home) {
    home->Receive(holder->Release(effect));
    return;
  }
  home->ReturnEffect(effect);
}

// The callback is moved out and cleared before it runs, so returning the same effect from inside
// it cannot run it twice. The effect is still out of its pool's idle list at that point.
void EffectManager::ReturnObject(EffectObject& effect) {
  if (effect.onComplete) {
    auto done = std::move(effect.onComplete);
    effect.onComplete = nullptr;
    done();
  }
  effect.returnAt = 0;
  effect.active = false;
  ReturnTo(effect.isSkillEffect() ? skillEffects : effects, effect);
}

float EffectManager::GetSkillActionDelay(E_Effect type) {
  EffectPool* pool = GetSkillEffectPool(type);
  return pool ? pool->actionDelay : 0;
}

float EffectManager::GetSkillDamageDelay(E_Effect type) {
  EffectPool* pool = GetSkillEffectPool(type);
  return pool ? pool->damageDelay : 0;
}

void EffectManager::SetClock(float now, float timeMultiplier) {
  now_ = now;
  multiplier_ = timeMultiplier;
}

void EffectManager::Step(float now, float timeMultiplier) {
  SetClock(now, timeMultiplier);
  // Due effects are gathered first because ReturnObject edits the poolInBattle lists, which would
  // break the loops over them.
  std::vector<EffectObject*> due;
  for (auto* pools : {&effects, &skillEffects})
    for (EffectPool& pool : *pools)
      for (EffectObject* effect : pool.poolInBattle())
        if (effect->returnAt > 0 && now_ >= effect->returnAt) due.push_back(effect);
  for (EffectObject* effect : due) ReturnObject(*effect);
}

std::vector<const EffectObject*> EffectManager::Active() const {
  std::vector<const EffectObject*> out;
  for (auto* pools : {&effects, &skillEffects})
    for (const EffectPool& pool : *pools)
      for (const EffectObject* effect : pool.poolInBattle())
        if (effect->active) out.push_back(effect);
  return out;
}
