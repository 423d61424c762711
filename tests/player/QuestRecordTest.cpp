/*
 * Checks the quest part of the record by itself, with no manager or scene. Quests are put directly
 * into a UserInfoQuest or built alone, then asked for their badge, table row and order. The tables
 * are shared by the whole program, so they are emptied before and after each test.
 */
#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "data/DatabaseQuest/DailyQuest.h"
#include "data/DatabaseQuest/QuestData.h"
#include "player/UserInfoQuest.h"

namespace {

class QuestRecordTest : public ::testing::Test {
 protected:
  void SetUp() override { playertest::ClearTables(); }
  void TearDown() override { playertest::ClearTables(); }
};

TEST_F(QuestRecordTest, RewardBadgesOnlyForWaitingRewards) {
  UserInfoQuest quest;
  QuestInfo taken(3, E_QuestType::normal);
  taken.stateNum = 2;
  quest.normalList.push_back(taken);
  EXPECT_FALSE(quest.IsExistNormalQuestToReward());
  quest.normalList.push_back(QuestInfo(4, E_QuestType::normal));
  quest.normalList.back().stateNum = 1;
  EXPECT_TRUE(quest.IsExistNormalQuestToReward());
  EXPECT_FALSE(quest.IsExistDailyQuestToReward());
  // The lookup returns the stored entry itself and not a copy, so callers can change the quest
  // through it.
  EXPECT_EQ(quest.GetNormalQuest(4), &quest.normalList[1]);
  EXPECT_EQ(quest.GetDailyQuest(4), nullptr);
}

TEST_F(QuestRecordTest, DataOfAMainQuestIsTheKindItsStepNames) {
  playertest::AddQuest(3);
  playertest::AddQuest(16);
  playertest::AddMainQuest(3, 16);
  QuestInfo main(3, E_QuestType::main);
  ASSERT_NE(main.data(), nullptr);
  // Step 3 of the chain names kind 16, so the result is row 16. A daily quest's own idx is already
  // the kind.
  EXPECT_EQ(main.data()->idx, 16);
  EXPECT_EQ(QuestInfo(3, E_QuestType::daily).data()->idx, 3);
  EXPECT_EQ(QuestInfo(0, E_QuestType::daily).data(), nullptr);
  EXPECT_EQ(main.order(), 3);
  DatabaseQuest::DailyQuest daily;
  daily.quest_idx = 5;
  daily.order = 2;
  playertest::Put(DatabaseQuest::DailyQuest::DailyQuestMap,
                  DatabaseQuest::DailyQuest::DailyQuestList, daily, 5);
  EXPECT_EQ(QuestInfo(5, E_QuestType::daily).order(), 2);
  EXPECT_EQ(QuestInfo(6, E_QuestType::daily).order(), 0);
  // ClearTables does not cover the DailyQuest table, so the row would otherwise remain for later
  // tests.
  DatabaseQuest::DailyQuest::DailyQuestMap.clear();
  DatabaseQuest::DailyQuest::DailyQuestList.clear();
}

}  // namespace
