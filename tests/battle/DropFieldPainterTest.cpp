// The field's drop pictures are pooled: a picture that served one drop and then serves another
// shows the new drop's icon, and a picture keeps its icon while the same drop stays.

#include <gtest/gtest.h>

#include "battle/views/stage/DropFieldPainter.h"
#include "battle/rules/stage/DropManager.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/ui/Image.h"
#include "ui/UiSprites.h"

namespace {

class DropFieldPainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Loop::Reset();
    parent = engine::GameObject::Create("Drops");
    parent->transform().MakeRect();
    painter.SetParent(parent);
  }
  void TearDown() override { engine::Loop::Reset(); }

  engine::Image* Picture(int i) { return parent->GetChild(i)->GetComponent<engine::Image>(); }

  engine::GameObject* parent = nullptr;
  DropFieldPainter painter;
  DropManager drops;
};

TEST_F(DropFieldPainterTest, APooledPictureTakesTheIconOfTheDropItNowShows) {
  DroppedItem* gold = drops.SpawnItem(InventoryItemInfo(102, BigInteger(3)), 2, 1);
  ASSERT_NE(gold, nullptr);
  painter.Draw(drops, 0);
  painter.Draw(drops, 0.02f);
  ASSERT_EQ(parent->childCount(), 1);
  EXPECT_EQ(Picture(0)->sprite(), UiSprites::Get("icon_gold"));

  drops.ReturnItem(gold);
  DroppedItem* dice = drops.SpawnItem(InventoryItemInfo(903, BigInteger(1)), 2, 1);
  ASSERT_NE(dice, nullptr);
  painter.Draw(drops, 0.04f);
  ASSERT_EQ(parent->childCount(), 1) << "the picture is reused";
  EXPECT_EQ(Picture(0)->sprite(), UiSprites::Get("icon_dice"));
  EXPECT_TRUE(Picture(0)->gameObject()->activeSelf());

  drops.ReturnItem(dice);
  painter.Draw(drops, 0.06f);
  EXPECT_FALSE(Picture(0)->gameObject()->activeSelf());
}

}  // namespace
