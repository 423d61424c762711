#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/rules/shared/E_Effect.h"
#include "battle/views/shared/EffectPool.h"

// Owner of every effect pool of a battle field: the general pools (kinds below 3000) and the
// skill pools. Effects are taken, placed and handed back, never destroyed; a timed effect goes
// back by itself on the game clock after its life times the battle-speed multiplier. The field
// owns one and draws what is out; the skill timings the rules need are the battle's own data.
class EffectManager {
 public:
  std::vector<EffectPool> effects;
  std::vector<EffectPool> skillEffects;

  // The pools of the kinds this game shows, each with a few objects made ahead.
  static EffectManager Standard();

  void InitEffects();
  EffectPool* GetEffectPool(E_Effect type);
  EffectPool* GetSkillEffectPool(E_Effect type);
  EffectObject* GetEffect(E_Effect type);
  EffectObject* GetSkillEffect(E_Effect type);
  // A general (or skill) effect at a place, back after 1 s.
  EffectObject* SpawnEffectObject(float x, float y, E_Effect type, bool isBackgroundSpawn);
  EffectObject* SpawnSkillEffectObject(float x, float y, E_Effect type, bool isBackgroundSpawn);
  // Places a taken object; a life over 0.1 s returns it by itself.
  void Spawn(EffectObject& effect, float x, float y, E_Effect type, float duration,
             std::function<void()> onComplete = nullptr);
  void Move(EffectObject& effect, float toX, float duration, float delay);
  void ReturnObject(EffectObject& effect);
  float GetSkillActionDelay(E_Effect type);
  float GetSkillDamageDelay(E_Effect type);

  // The game clock and the battle-speed multiplier the timed returns follow.
  void SetClock(float now, float timeMultiplier);
  // Returns every effect whose time is up.
  void Step(float now, float timeMultiplier);
  float now() const { return now_; }
  // Every effect out, for drawing.
  std::vector<const EffectObject*> Active() const;

  static std::string KindName(E_Effect type);

 private:
  static EffectPool* Find(std::vector<EffectPool>& pools, E_Effect type);
  EffectObject* Take(std::vector<EffectPool>& pools, E_Effect type);
  void ReturnTo(std::vector<EffectPool>& pools, EffectObject& effect);

  float now_ = 0;
  float multiplier_ = 1;
  // Objects returned as a kind that has no pool: kept, but in no pool.
  std::vector<std::unique_ptr<EffectObject>> orphans_;
};
