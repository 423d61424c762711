// The field's dropped items at a fixed step: which items show a picture, the march carrying
// them to the dead line, their end, and the pool taking them back exactly once.

#include <gtest/gtest.h>

#include "battle/rules/stage/DropManager.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

struct PictureCase {
  int idx;
  const char* icon;
  float offsetY;
};

TEST(DropManagerTest, ItemsShowTheirKindsIconAndOthersNone) {
  const PictureCase cases[] = {
      {903, "icon_dice", 0},          {114, "icon_stone_red", -0.084f},
      {115, "icon_stone_blue", -0.084f}, {116, "icon_stone_green", -0.084f},
      {901, "icon_exp", 0},           {102, "icon_gold", 0},
      {113, "icon_stone_purple", 0},  {101, "", 0},
      {205, "", 0},                   {1001, "", 0},
  };
  for (const PictureCase& c : cases) {
    DropManager drops;
    DroppedItem* drop = drops.SpawnItem(InventoryItemInfo(c.idx, BigInteger(3)), 2, 1);
    if (*c.icon == 0) {
      EXPECT_EQ(drop, nullptr) << c.idx;
      EXPECT_TRUE(drops.inBattle().empty()) << c.idx;
      EXPECT_EQ(drops.poolSize(), 1u) << "taken and put back: " << c.idx;
      continue;
    }
    ASSERT_NE(drop, nullptr) << c.idx;
    EXPECT_EQ(drop->icon, c.icon);
    EXPECT_FLOAT_EQ(drop->iconOffsetY, c.offsetY) << c.idx;
    EXPECT_FLOAT_EQ(drop->x, 2);
    EXPECT_FLOAT_EQ(drop->y, 1);
    EXPECT_TRUE(drop->active);
  }
}

TEST(DropManagerTest, AMarchedDropDiesOncePastTheLineAndIsIdleAfterItsWait) {
  DropManager drops;
  drops.settings.dropDeadXPos = -1;
  DroppedItem* drop = drops.SpawnItem(InventoryItemInfo(102, BigInteger(10)), 0.55f, 0);
  ASSERT_NE(drop, nullptr);
  double now = 0;
  int frames = 0;
  while (!drop->isDead && frames < 600) {
    drops.TranslateX(-0.05f, 2.0f);  // game speed doubles the carry
    now += kStep;
    drops.Step(now);
    ++frames;
  }
  EXPECT_EQ(frames, 16);  // 1.5 units at 0.1 a frame, then past the line
  const double diedAt = drop->deadSince;
  EXPECT_DOUBLE_EQ(drop->returnAt, diedAt + 1.0);
  for (int k = 0; k < 58; ++k) {  // a second is 60 frames
    now += kStep;
    drops.Step(now);
    ASSERT_EQ(drops.inBattle().size(), 1u) << "still dying at " << now;
    EXPECT_DOUBLE_EQ(drop->deadSince, diedAt) << "the end plays once";
  }
  now += 2 * kStep;
  drops.Step(now);
  EXPECT_TRUE(drops.inBattle().empty());
  EXPECT_FALSE(drop->active);
}

TEST(DropManagerTest, ReturnAllCutsDyingShortAndOldWaitsNeverReturnTheReusedDrop) {
  DropManager drops;
  drops.settings.dropDeadXPos = 0;
  drops.SpawnItem(InventoryItemInfo(102, BigInteger(1)), -1, 0);
  drops.SpawnItem(InventoryItemInfo(901, BigInteger(1)), 5, 0);
  drops.Step(1.0);
  ASSERT_TRUE(drops.inBattle()[0]->isDead);
  drops.ReturnAll();
  EXPECT_TRUE(drops.inBattle().empty());
  EXPECT_EQ(drops.poolSize(), 2u);

  DroppedItem* again = drops.SpawnItem(InventoryItemInfo(903, BigInteger(1)), 3, 0);
  ASSERT_NE(again, nullptr);
  drops.Step(2.5);  // past the first drop's old wait
  EXPECT_EQ(drops.inBattle().size(), 1u);
  EXPECT_FALSE(again->isDead);
  EXPECT_EQ(drops.poolSize(), 2u) << "the pool is reused, not grown";
}

}  // namespace
