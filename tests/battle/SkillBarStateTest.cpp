// What the skill bars keep beyond their cool-downs: the leader's buff on its button, the
// activation after a tier promotion, and the slots redrawn after the open count changed.

#include <gtest/gtest.h>

#include <memory>

#include "app/SystemManager.h"
#include "battle/BattleFixture.h"
#include "battle/rules/shared/LeaderSkillBarModel.h"
#include "battle/rules/shared/SkillBarModel.h"
#include "battle/views/shared/UI_LeaderSkillCard.h"
#include "data/DatabaseSkill/LeaderSkillData.h"
#include "engine/GameObject.h"

namespace {

class SkillBarStateTest : public test::BattleFixture {};

std::shared_ptr<DatabaseSkill::LeaderSkillData> Active(float buffSeconds) {
  auto row = std::make_shared<DatabaseSkill::LeaderSkillData>();
  row->type = 2;
  row->cooltime_second = 30;
  row->buff_duration_time = buffSeconds;
  return row;
}

TEST_F(SkillBarStateTest, ABuffShowsOnItsButtonForItsDurationOnlyWhenTheRowHasOne) {
  LeaderSkillBarModel bar;
  bar.skillCards[1].data = Active(10);
  bar.skillCards[1].isOn = true;
  bar.skillCards[1].isAvailable = true;
  bar.skillCards[2].data = Active(0);
  bar.skillCards[2].isOn = true;
  bar.WingBuff(1, 12, 5);
  bar.WingBuff(2, 12, 5);
  EXPECT_TRUE(bar.skillCards[1].isNowBuff);
  EXPECT_EQ(bar.skillCards[1].buffCount, 1);
  EXPECT_FALSE(bar.skillCards[2].isNowBuff);
  // The wing look follows 0.2 s after the buff starts, and the idle look comes back at its end.
  EXPECT_EQ(UI_LeaderSkillCard::LookOf(bar.skillCards[1], 5.1f), "show");
  EXPECT_EQ(UI_LeaderSkillCard::LookOf(bar.skillCards[1], 5.3f), "wing_buff");
  bar.Update(16.9f);
  EXPECT_TRUE(bar.skillCards[1].isNowBuff);
  bar.Update(17);
  EXPECT_FALSE(bar.skillCards[1].isNowBuff);
}

TEST_F(SkillBarStateTest, TheActivationAfterAPromotionPlaysOnceAndClearsItsMark) {
  engine::GameObject::Create("System")->AddComponent<SystemManager>();
  SystemManager::Instance()->afterTierBattleActivate = 1;
  battle.Begin();
  Run(0.5f);
  const auto& card = battle.leaderSkillPanel.skillCards[1];
  const float start = card.activateStart;
  ASSERT_TRUE(card.activating);
  // Dark for a second, lit for the next, then ready.
  LeaderSkillBarModel::Card shown;
  shown.data = Active(0);
  shown.isOn = true;
  shown.activating = true;
  shown.activateStart = start;
  EXPECT_EQ(UI_LeaderSkillCard::LookOf(shown, start + 0.5f), "off");
  EXPECT_EQ(UI_LeaderSkillCard::LookOf(shown, start + 1.5f), "activate");
  Run(2);
  EXPECT_FALSE(card.activating);
  EXPECT_TRUE(card.isAvailable);
  EXPECT_EQ(SystemManager::Instance()->afterTierBattleActivate, 0);
}

TEST_F(SkillBarStateTest, RefreshingTheSlotsLocksEmptiesAndRevealsAsTheOpenCountSays) {
  UserInfo& info = record();
  info.user.openSlotCount = 1;
  SkillBarModel bar;
  bar.SetCards(info);
  ASSERT_TRUE(bar.slots[1].isLock);
  bar.SetSkillCoolTimeInPlay(bar.slots[0].cardIdx, 1);
  const float end = bar.slots[0].timeEndCool;
  info.user.openSlotCount = 3;
  bar.RefreshSlotLevel(info);
  // The card already placed in the opened slot shows, ready; the empty one offers its button.
  EXPECT_FALSE(bar.slots[1].isLock);
  EXPECT_TRUE(bar.slots[1].isSpawn);
  EXPECT_TRUE(bar.slots[1].isAvailable);
  EXPECT_FALSE(bar.slots[2].isLock);
  EXPECT_FALSE(bar.slots[2].isSpawn);
  EXPECT_TRUE(bar.slots[3].isLock);
  // A shown card keeps its cool-down.
  EXPECT_EQ(bar.slots[0].timeEndCool, end);
}

}  // namespace
