/*
 * Moves a shot's front along a line of targets and checks who is struck, in which order, and when
 * its range and enemy checks end. Targets answers the shot's questions through callbacks, Armed
 * prepares the shot and FrameAt runs one step at a given front. A step gives back one struck id or
 * 0, and the hit is then reported to the shot before the next step.
 */
#include <gtest/gtest.h>

#include <map>

#include "battle/rules/shared/SkillProjectile.h"
#include "data/DatabaseSkill/SkillData.h"

namespace {

// Targets by id: their x and whether they can take damage.
struct Targets {
  std::map<int, float> x;
  std::map<int, bool> alive;
  // The callbacks hold a pointer to this object, so it must outlive the field. An id missing from
  // the maps reads as unable to take damage, at x 0.
  SkillProjectile::Field Field() {
    SkillProjectile::Field field;
    field.canDamage = [this](int id) { return alive[id]; };
    field.positionOf = [this](int id) { return x[id]; };
    return field;
  }
};

SkillProjectile Armed(int collisionCount, int range, std::vector<int> ids) {
  auto row = std::make_shared<DatabaseSkill::SkillData>();
  row->collision_count = collisionCount;
  row->effect_range = range;
  SkillProjectile shot;
  shot.Set(row, std::move(ids), 1, 1);
  shot.active = true;
  // With no speed the front stays where FrameAt puts it.
  shot.speed = 0;
  return shot;
}

// Places the front and runs one frame; the id struck, counted as the field counts it.
int FrameAt(SkillProjectile& shot, float front, Targets& targets) {
  shot.frontX = front;
  int hit = shot.Step(0, targets.Field());
  if (hit) shot.OnCollisionWithEnemy();
  return hit;
}

TEST(SkillProjectileTest, ACollisionCountOfZeroOrOneStrikesExactlyOneEnemy) {
  for (int count : {0, 1}) {
    Targets t{{{10, 1.0f}, {11, 2.0f}}, {{10, true}, {11, true}}};
    SkillProjectile shot = Armed(count, 9, {10, 11});
    EXPECT_EQ(FrameAt(shot, 1.5f, t), 10);
    EXPECT_EQ(FrameAt(shot, 3.0f, t), 0) << count;
  }
}

TEST(SkillProjectileTest, TwoPassedInOneFrameAreStruckFurthestBackFirstThenTheOther) {
  Targets t{{{10, 2.0f}, {11, 1.0f}, {12, 8.0f}}, {{10, true}, {11, true}, {12, true}}};
  SkillProjectile shot = Armed(5, 9, {10, 11, 12});
  // A step strikes one target, so passing both 1.0 and 2.0 takes two frames. The target at 8.0
  // keeps something ahead; without it the enemy check would end after the first hit.
  EXPECT_EQ(FrameAt(shot, 3.0f, t), 11);
  EXPECT_EQ(FrameAt(shot, 3.0f, t), 10);
}

TEST(SkillProjectileTest, ATargetThatDiedIsDroppedUnhitAndUncounted) {
  Targets t{{{10, 1.0f}, {11, 2.0f}, {12, 8.0f}}, {{10, false}, {11, true}, {12, true}}};
  SkillProjectile shot = Armed(1, 9, {10, 11, 12});
  // The limit is one hit, so 11 could not be struck if the dead 10 had used it up.
  EXPECT_EQ(FrameAt(shot, 3.0f, t), 11);
  EXPECT_EQ(shot.collidedCount, 1);
  EXPECT_EQ(shot.targets, (std::vector<int>{12}));
}

TEST(SkillProjectileTest, WithNothingAheadTheEnemyCheckEndsAfterThisFramesHit) {
  Targets t{{{10, 1.0f}}, {{10, true}}};
  SkillProjectile shot = Armed(5, 9, {10});
  EXPECT_EQ(FrameAt(shot, 2.0f, t), 10);
  EXPECT_FALSE(shot.isCheckingEnemy);
}

TEST(SkillProjectileTest, PassingTheReachStrikesNothingThatFrame) {
  Targets t{{{10, 4.0f}}, {{10, true}}};
  SkillProjectile shot = Armed(5, 5, {10});
  // The target at 4.0 has been passed too, but the front at 5.5 is beyond the reach of 5, and that
  // is settled first.
  EXPECT_EQ(FrameAt(shot, 5.5f, t), 0);
  EXPECT_FALSE(shot.isCheckingRange);
  EXPECT_FALSE(shot.isCheckingEnemy);
}

TEST(SkillProjectileTest, ATargetLevelWithTheFrontIsStillAhead) {
  Targets t{{{10, 3.0f}}, {{10, true}}};
  SkillProjectile shot = Armed(5, 9, {10});
  EXPECT_EQ(FrameAt(shot, 3.0f, t), 0);
  EXPECT_TRUE(shot.isCheckingEnemy);
}

TEST(SkillProjectileTest, TheFrontFliesAtItsSpeed) {
  Targets t{{{10, 3.0f}}, {{10, true}}};
  SkillProjectile shot = Armed(5, 9, {10});
  shot.frontX = 0;
  shot.speed = 20;
  int hit = 0;
  int frames = 0;
  // The front gains a third of a unit per frame, so nine frames bring it level with 3.0, which
  // still counts as ahead. The cap of 60 frames ends the loop if nothing is struck.
  while (!hit && frames < 60) {
    hit = shot.Step(1.0f / 60.0f, t.Field());
    ++frames;
  }
  EXPECT_EQ(hit, 10);
  EXPECT_EQ(frames, 10);  // 3 units at 20 per second: past it on the tenth frame
}

}  // namespace
