// Floating numbers over one target take lanes above its HP bar and role label, so hits that
// land together stay readable and never cover the leader's label.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/rules/shared/BattleCard.h"
#include "battle/views/shared/BattleCardActor.h"
#include "battle/views/shared/BattleFieldPainter.h"
#include "battle/BattleFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

namespace {

// Gives each test a field object under a canvas, where the painter puts its numbers and some tests
// put card actors. Times are passed in by the tests as plain seconds, so no engine steps are
// needed to let a number or a fade grow old.
class DamageNumberLayoutTest : public test::BattleFixture {
 protected:
  void SetUp() override {
    test::BattleFixture::SetUp();
    canvas = ScreenBuilder::CreateCanvas("NumberCanvas", 0);
    world = engine::GameObject::Create("World", canvas);
    world->transform().MakeRect();
    // The painter needs its field before the first number is drawn.
    painter.SetWorld(world);
  }

  // The shown numbers' positions over the field.
  std::vector<engine::Vec2> Shown() const {
    std::vector<engine::Vec2> at;
    for (int i = 0; i < world->childCount(); ++i) {
      engine::GameObject* child = world->GetChild(i);
      // Hidden children are skipped, so a number that is over does not count. Only direct children
      // with a text of their own are taken.
      if (child->activeSelf() && child->GetComponent<engine::Text>())
        at.push_back(child->transform().anchoredPosition());
    }
    return at;
  }

  engine::GameObject* canvas = nullptr;
  engine::GameObject* world = nullptr;
  BattleFieldPainter painter;
};

// Five hits at the same moment are more than there are lanes, and the number shown must stop at
// kLanes instead of growing with the hits.
TEST_F(DamageNumberLayoutTest, HitsTogetherTakeSeparateLanesAboveTheLabel) {
  BattleCard target;
  target.id = 7;
  target.x = 2;
  target.y = 0;
  for (int i = 0; i < 5; ++i)
    painter.Number(target, BigInteger(1000 + i), E_Attack::normal, E_Critical::normal, 1.0f);
  std::vector<engine::Vec2> at = Shown();
  ASSERT_EQ(at.size(), static_cast<size_t>(BattleFieldPainter::kLanes));
  // Children come in creation order, which need not be lane order; sorted by height, each
  // neighbour pair can be checked for the full step. The 0.01 below allows for float rounding.
  std::sort(at.begin(), at.end(), [](auto a, auto b) { return a.y < b.y; });
  // Above the bar and the role label, which end 96 pixels over the card's centre.
  EXPECT_GE(at.front().y, BattleFieldPainter::PixelY(target.y) + 100);
  for (size_t i = 1; i < at.size(); ++i)
    EXPECT_GE(at[i].y - at[i - 1].y, BattleFieldPainter::kLaneStep - 0.01f);
}

TEST_F(DamageNumberLayoutTest, AnotherTargetsNumbersLeaveTheLanesAloneAndOldOnesGo) {
  BattleCard first;
  first.id = 1;
  BattleCard second;
  second.id = 2;
  second.x = 6;
  painter.Number(first, BigInteger(10), E_Attack::normal, E_Critical::normal, 1.0f);
  painter.Number(second, BigInteger(20), E_Attack::normal, E_Critical::critical, 1.0f);
  std::vector<engine::Vec2> at = Shown();
  ASSERT_EQ(at.size(), 2u);
  // Each is the first over its own target, so both stand in the lowest lane.
  EXPECT_FLOAT_EQ(at[0].y, at[1].y);
  // Once their life is over the lanes are free again: three new hits fill all three.
  const float later = 1.0f + BattleFieldPainter::kNumberLife + 0.1f;
  for (int i = 0; i < 3; ++i)
    painter.Number(first, BigInteger(30 + i), E_Attack::normal, E_Critical::normal, later);
  std::vector<float> lanes;
  // The second target's number may still be in the list, so only numbers near the first target's x
  // are kept. The margin is the sideways shift a lane may add, plus one pixel.
  for (engine::Vec2 p : Shown())
    if (std::fabs(p.x - BattleFieldPainter::PixelX(first.x)) <= BattleFieldPainter::kLaneShift + 1)
      lanes.push_back(p.y);
  std::sort(lanes.begin(), lanes.end());
  // Unique drops only equal neighbours, hence the sort before it. Two numbers sharing a lane would
  // leave fewer than three heights.
  lanes.erase(std::unique(lanes.begin(), lanes.end()), lanes.end());
  EXPECT_EQ(lanes.size(), 3u);
}

// The fade is timed from the first Show that sees the card dead, here at 2.0, and not from when
// the card was first shown at 1.0. The bar goes at once, while the actor stays until kFadeTime has
// passed.
TEST_F(DamageNumberLayoutTest, ADestroyedTargetFadesOutInsteadOfDriftingThroughTheParty) {
  auto* actor = ScreenBuilder::Make<BattleCardActor>(world, "Card");
  BattleCard stone;
  stone.id = 3;
  stone.cardType = E_Card::attributeRed;
  stone.maxHp = stone.nowHp = BigInteger(100);
  actor->Show(stone, 0, 0, 1.0f);
  ASSERT_TRUE(actor->imgTarget->gameObject()->activeSelf());
  EXPECT_TRUE(actor->goHpBar->activeSelf());
  stone.isDead = true;
  stone.nowHp = BigInteger(0);
  actor->Show(stone, 0, 0, 2.0f);
  EXPECT_TRUE(actor->gameObject()->activeSelf());
  EXPECT_FALSE(actor->goHpBar->activeSelf());
  actor->Show(stone, -200, 0, 2.0f + BattleCardActor::kFadeTime);
  EXPECT_FALSE(actor->gameObject()->activeSelf());
  // The pooled actor shows the next stone whole again.
  stone.isDead = false;
  stone.nowHp = BigInteger(100);
  actor->Show(stone, 0, 0, 3.0f);
  EXPECT_TRUE(actor->gameObject()->activeSelf());
  EXPECT_TRUE(actor->imgTarget->gameObject()->activeSelf());
}

TEST_F(DamageNumberLayoutTest, TheRaidBossStandsLargeWithAFullHpBar) {
  auto* actor = ScreenBuilder::Make<BattleCardActor>(world, "Card");
  BattleCard boss;
  boss.id = 4;
  boss.cardType = E_Card::raidBoss;
  boss.maxHp = boss.nowHp = BigInteger(100);
  actor->Show(boss, 0, 0, 1.0f);
  // Its HP has no end: the bar shows and stays full.
  EXPECT_TRUE(actor->goHpBar->activeSelf());
  EXPECT_FLOAT_EQ(actor->imgHpFill->fillAmount(), 1.0f);
  // An ordinary card's scale of 1 is the measure.
  EXPECT_GT(actor->gameObject()->transform().localScale().x, 1.0f);
}

TEST_F(DamageNumberLayoutTest, TwoTargetsStandingCloseShareTheirLanes) {
  // A falling target and the next one reaching the same spot.
  BattleCard falling;
  falling.id = 5;
  falling.x = 2;
  BattleCard next;
  next.id = 6;
  next.x = 2.2f;
  next.y = 0.05f;
  painter.Number(falling, BigInteger(10), E_Attack::normal, E_Critical::normal, 1.0f);
  // The ids differ, so nearness and not identity must decide who shares lanes: the targets are 0.2
  // apart in x and 0.05 in y. The first number is 0.2 seconds old and still shown, so its lane is
  // taken.
  painter.Number(next, BigInteger(20), E_Attack::normal, E_Critical::normal, 1.2f);
  std::vector<engine::Vec2> at = Shown();
  ASSERT_EQ(at.size(), 2u);
  // Either number may be the higher one, hence the absolute value. The 5 pixels of slack leave
  // room for the small difference in the targets' own heights.
  EXPECT_GE(std::fabs(at[0].y - at[1].y), BattleFieldPainter::kLaneStep - 5);
}

// The critical kind outranks the heal: a critical heal is gold like a critical hit, and a fatal
// one takes the bad colour even when the type is heal.
TEST_F(DamageNumberLayoutTest, EachHitLookHasItsColourAndOnlyAPlainHealIsGreen) {
  struct Case {
    E_Attack type;
    E_Critical critical;
    engine::Color expected;
  };
  const Case cases[] = {
      {E_Attack::normal, E_Critical::normal, Palette::Text()},
      {E_Attack::heal, E_Critical::normal, Palette::Good()},
      {E_Attack::heal, E_Critical::critical, Palette::Gold()},
      {E_Attack::normal, E_Critical::critical, Palette::Gold()},
      {E_Attack::heal, E_Critical::fatal, Palette::Bad()},
  };
  for (const Case& c : cases) {
    engine::Color got = BattleFieldPainter::NumberColor(c.type, c.critical);
    EXPECT_EQ(got.r, c.expected.r);
    EXPECT_EQ(got.g, c.expected.g);
    EXPECT_EQ(got.b, c.expected.b);
  }
}

// The speed is in whole bars per second, so a fall from full to empty is done after 1 /
// kDefaultHpSpeed seconds. The call at 1.1 must land strictly between the two ends.
TEST_F(DamageNumberLayoutTest, TheHpBarSlidesToTheNewShareInsteadOfJumping) {
  auto* actor = ScreenBuilder::Make<BattleCardActor>(world, "Card");
  BattleCard enemy;
  enemy.id = 8;
  enemy.cardType = E_Card::normalEnemy;
  enemy.maxHp = enemy.nowHp = BigInteger(1000);
  actor->Show(enemy, 0, 0, 1.0f);
  EXPECT_FLOAT_EQ(actor->imgHpFill->fillAmount(), 1.0f);
  enemy.nowHp = BigInteger(0);
  actor->Show(enemy, 0, 0, 1.1f);
  const float early = actor->imgHpFill->fillAmount();
  EXPECT_GT(early, 0.0f);
  EXPECT_LT(early, 1.0f);
  actor->Show(enemy, 0, 0, 1.1f + 1.0f / BattleCardActor::kDefaultHpSpeed);
  EXPECT_FLOAT_EQ(actor->imgHpFill->fillAmount(), 0.0f);
  // Another card taken by the pooled actor shows its own bar at once.
  BattleCard next;
  // The new id is what tells the actor that this is another card. Sliding on from the old bar
  // would start the new card at 0 instead of 1.
  next.id = 9;
  next.cardType = E_Card::normalEnemy;
  next.maxHp = next.nowHp = BigInteger(50);
  actor->Show(next, 0, 0, 3.0f);
  EXPECT_FLOAT_EQ(actor->imgHpFill->fillAmount(), 1.0f);
}

// Both cards are already dead at their first Show, so the fade counts from 1.0 for both. Only the
// card type differs, and it decides that the enemy's actor is hidden at the end while the leader's
// stays.
TEST_F(DamageNumberLayoutTest, AFallenEnemyFadesButAFallenLeaderStays) {
  auto* foe = ScreenBuilder::Make<BattleCardActor>(world, "Foe");
  auto* leader = ScreenBuilder::Make<BattleCardActor>(world, "Leader");
  BattleCard enemy;
  enemy.id = 10;
  enemy.cardType = E_Card::tierEnemy;
  enemy.isDead = true;
  BattleCard mine;
  mine.id = 11;
  mine.cardType = E_Card::myLeader;
  mine.isDead = true;
  foe->Show(enemy, 0, 0, 1.0f);
  leader->Show(mine, 0, 0, 1.0f);
  foe->Show(enemy, 0, 0, 1.0f + BattleCardActor::kFadeTime);
  leader->Show(mine, 0, 0, 1.0f + BattleCardActor::kFadeTime);
  EXPECT_FALSE(foe->gameObject()->activeSelf());
  EXPECT_TRUE(leader->gameObject()->activeSelf());
}

}  // namespace
