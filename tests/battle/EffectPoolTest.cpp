/*
 * Checks how EffectManager hands out, times and takes back pooled effect objects. Each test builds
 * its pools through Pools(), takes an object or asks for one, and then returns it by hand or steps
 * the manager's clock. Pool counts and the object's active flag show where the object ended up.
 */
#include <gtest/gtest.h>

#include "battle/views/shared/EffectManager.h"
#include "support/Harness.h"

namespace {

// Only the slash pool sets firstSpawnCount, so after InitEffects it has two objects ready while
// hpChange starts with none. The skill pool goes into a separate list, which the last test relies
// on.
EffectManager Pools() {
  EffectManager manager;
  EffectPool hp;
  hp.effectNum = 5;
  manager.effects.push_back(std::move(hp));
  EffectPool slash;
  slash.effectNum = 3;
  slash.firstSpawnCount = 2;
  manager.effects.push_back(std::move(slash));
  EffectPool skill;
  skill.effectNum = 3101;
  skill.actionDelay = 0.2f;
  skill.damageDelay = 0.3f;
  manager.skillEffects.push_back(std::move(skill));
  manager.InitEffects();
  return manager;
}

TEST(EffectPoolTest, APoolGrowsByOneAndKeepsTheMostEverOut) {
  EffectManager manager = Pools();
  EffectPool* pool = manager.GetEffectPool(E_Effect::hpChange);
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->objectCount(), 0u);
  std::vector<EffectObject*> out;
  for (int k = 0; k < 5; ++k) out.push_back(manager.GetEffect(E_Effect::hpChange));
  EXPECT_EQ(pool->objectCount(), 5u);
  for (EffectObject* effect : out) manager.ReturnObject(*effect);
  // All five objects are back, so this take reuses one of them and the count stays at 5 instead of
  // reaching 6.
  manager.GetEffect(E_Effect::hpChange);
  EXPECT_EQ(pool->objectCount(), 5u);
  EXPECT_EQ(manager.GetEffectPool(E_Effect::slash)->availableCount(), 2u);
}

TEST(EffectPoolTest, TimedReturnsFollowTheLifeTimesTheBattleSpeedMultiplier) {
  struct Case {
    float life;
    float multiplier;
    float backAfter;  // negative: never by itself
  };
  // A life of 0.1 starts no timed return, while 0.11 does. With multiplier 0.5, a life of 1.0 ends
  // after 1.0 * 0.5 = 0.5.
  for (const Case& c : {Case{0.1f, 1, -1}, Case{0.11f, 1, 0.11f}, Case{1.0f, 0.5f, 0.5f}}) {
    EffectManager manager = Pools();
    manager.SetClock(10, c.multiplier);
    EffectObject* effect = manager.GetEffect(E_Effect::hpChange);
    effect->active = true;
    manager.Spawn(*effect, 1, 2, E_Effect::hpChange, c.life);
    // The clock starts at 10, so the last case is checked at 10.495, still active, and at 10.505,
    // returned. The case that never returns is checked around 15 instead.
    const float end = c.backAfter < 0 ? 5.0f : c.backAfter;
    manager.Step(10 + end - 0.005f, c.multiplier);
    EXPECT_TRUE(effect->active) << c.life;
    manager.Step(10 + end + 0.005f, c.multiplier);
    EXPECT_EQ(effect->active, c.backAfter < 0) << c.life;
  }
}

TEST(EffectPoolTest, AnEarlyReturnRunsTheCompletionOnceAndCancelsTheTimedOne) {
  EffectManager manager = Pools();
  int done = 0;
  EffectObject* effect = manager.GetEffect(E_Effect::hpChange);
  effect->active = true;
  manager.Spawn(*effect, 0, 0, E_Effect::hpChange, 1.0f, [&] { ++done; });
  manager.ReturnObject(*effect);
  // This step passes the original end of life. A second return here would raise done to 2 or put
  // the same object into the pool twice.
  manager.Step(5, 1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(manager.GetEffectPool(E_Effect::hpChange)->availableCount(), 1u);
}

TEST(EffectPoolTest, AnObjectGoesBackToThePoolOfTheKindItWasSpawnedAs) {
  EffectManager manager = Pools();
  EffectObject* effect = manager.GetEffect(E_Effect::hpChange);
  manager.Spawn(*effect, 0, 0, E_Effect::slash, 0);
  manager.ReturnObject(*effect);
  // Slash had two objects from the start and gains the one taken from hpChange, 2 + 1 = 3, which
  // leaves hpChange with none.
  EXPECT_EQ(manager.GetEffectPool(E_Effect::slash)->objectCount(), 3u);
  EXPECT_EQ(manager.GetEffectPool(E_Effect::hpChange)->objectCount(), 0u);
}

TEST(EffectPoolTest, SkillKindsAreOnlyFoundAmongTheSkillPools) {
  test::Harness harness;
  EffectManager manager = Pools();
  EXPECT_EQ(manager.GetEffect(E_Effect::skill_red1), nullptr);
  EXPECT_TRUE(harness.LogContains("이펙트가 없습니다. 타입 확인해주세요. (TYPE : 3101)"));
  EXPECT_NE(manager.GetSkillEffect(E_Effect::skill_red1), nullptr);
  EXPECT_FLOAT_EQ(manager.GetSkillActionDelay(E_Effect::skill_red1), 0.2f);
  EXPECT_FLOAT_EQ(manager.GetSkillDamageDelay(E_Effect::skill_red1), 0.3f);
}

}  // namespace
