// Quest rows as the quest screen shows them and their claims: a reached goal turns ready, the
// normal quest pays every completion and keeps the remainder, the record changes before the
// grant, the all-daily quest is reported once, stale rows are hidden and count-downs stop at 0.

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "player/QuestClaims.h"
#include "player/RecordChanges.h"
#include "support/RecordedCalls.h"
#include "player/UserInfoManager.h"
#include "player/RulesFixture.h"

namespace {

// Goals and rewards come from the rows a test adds itself. SetUp supplies just the managers and a
// QuestData row for each kind from 1 to 61.
class QuestClaimsTest : public test::RulesFixture {
 protected:
  void SetUp() override {
    BuildManagers();
    for (int kind = 1; kind <= 61; ++kind) Add(DatabaseQuest::QuestData{.idx = kind});
  }
  // Puts a quest straight into the record with a chosen progress and state, without any report.
  // The states used here are 0 for running, 1 for ready and 2 for claimed. The reference points at
  // the last list entry, so look the quest up again after adding others.
  QuestInfo& Normal(int kind, int value, int state) {
    record().quest.normalList.push_back(QuestManager::GetNormalQuestInfo(kind));
    record().quest.normalList.back().value = value;
    record().quest.normalList.back().stateNum = state;
    return record().quest.normalList.back();
  }
  QuestInfo& Daily(int kind, int value, int state) {
    record().quest.dailyList.push_back(QuestManager::GetDailyQuestInfo(kind));
    record().quest.dailyList.back().value = value;
    record().quest.dailyList.back().stateNum = state;
    return record().quest.dailyList.back();
  }
};

TEST_F(QuestClaimsTest, NormalQuestPaysEveryCompletionAndKeepsTheRemainder) {
  // Goal 3 with a value of 7 makes two completions (7 / 3 = 2) and so 2 * 10 = 20 pearls. The
  // claim takes off 2 * 3 = 6 and leaves 1.
  Add(DatabaseQuest::NormalQuest{.quest_idx = 3, .order = 1, .quest_count = 3,
                                 .quest_reward_idx = 117, .quest_reward_amount = 10});
  Normal(3, 7, 1);
  QuestClaims::RowView view = QuestClaims::NormalRow(3);
  EXPECT_EQ(view.gauge, "7/3");
  EXPECT_EQ(view.rewardCount, BigInteger(20));
  EXPECT_EQ(view.state, 1);
  ASSERT_TRUE(QuestClaims::ClaimNormal(3));
  EXPECT_EQ(record().user.pearlCount, BigInteger(20));
  QuestInfo* quest = record().quest.GetNormalQuest(3);
  EXPECT_EQ(quest->value, 1);
  // The remainder of 1 is below the goal of 3, so the quest runs again instead of staying ready.
  EXPECT_EQ(quest->stateNum, 0);
  EXPECT_EQ(QuestClaims::NormalRow(3).gauge, "1/3");
  // Both completions are paid by one grant, so there is one log entry and not two.
  EXPECT_EQ(RecordedCalls::Instance().Details("LogPearlData").size(), 1u);
  // Running again: nothing to claim.
  EXPECT_FALSE(QuestClaims::ClaimNormal(3));
  EXPECT_EQ(record().user.pearlCount, BigInteger(20));
}

TEST_F(QuestClaimsTest, AReachedGoalTurnsReadyWhenShownAndDailyGaugesClamp) {
  Add(DatabaseQuest::DailyQuest{.quest_idx = 3, .order = 2, .quest_count = 3,
                                .quest_reward_idx = 101, .quest_reward_amount = 30});
  // Five kills are stored against a goal of 3, but the state is still 0. Asking for the row is
  // what turns it ready.
  Daily(3, 5, 0);
  QuestClaims::RowView view = QuestClaims::DailyRow(3);
  EXPECT_EQ(view.state, 1);
  EXPECT_EQ(view.gauge, "3/3");
  // Only the gauge text is clamped to the goal. The fill keeps the raw ratio of 5 / 3.
  EXPECT_FLOAT_EQ(view.fill, 5.0f / 3.0f);
  // The badge reads the record, so this proves that DailyRow changed the stored state and not just
  // its view.
  EXPECT_TRUE(record().quest.IsExistDailyQuestToReward());
  // No record: the goal alone, not claimable.
  Add(DatabaseQuest::DailyQuest{.quest_idx = 4, .order = 3, .quest_count = 2});
  EXPECT_EQ(QuestClaims::DailyRow(4).gauge, "0/2");
  EXPECT_FALSE(QuestClaims::ClaimDaily(4));
}

TEST_F(QuestClaimsTest, ADailyClaimIsMarkedBeforeItsDiamondsSave) {
  Add(DatabaseQuest::DailyQuest{.quest_idx = 22, .order = 1, .quest_count = 5,
                                .quest_reward_idx = 101, .quest_reward_amount = 50});
  Add(DatabaseQuest::DailyQuest{.quest_idx = 3, .order = 2, .quest_count = 3,
                                .quest_reward_idx = 101, .quest_reward_amount = 30});
  Daily(22, 0, 0);
  // Stays -1 if no change that saves at once is heard, which no quest state can be mistaken for.
  Daily(3, 3, 1);
  // The diamonds save at once; the record seen by that save already holds the claim.
  int stateAtSave = -1;
  struct Watch : IRecordChanges {
    int* state;
    UserInfo* info;
    void OnRecordChanges(const std::vector<RecordChange>& changes) override {
      if (UserInfoManager::SavesAtOnce(changes)) { *state = info->quest.GetDailyQuest(3)->stateNum; }
    }
  } watch;
  watch.state = &stateAtSave;
  watch.info = &record();
  // The usual listener is set aside during the claim and put back afterwards, because watch lives
  // only as long as this test body.
  IRecordChanges* before = RecordChanges::listener();
  RecordChanges::SetListener(&watch);
  ASSERT_TRUE(QuestClaims::ClaimDaily(3));
  RecordChanges::SetListener(before);
  // A 2 here means the claim was marked first. With the grant first, the save would hold a 1, and
  // loading it would offer the same diamonds again.
  EXPECT_EQ(stateAtSave, 2);
  EXPECT_EQ(record().user.diaCount, BigInteger(30));
  EXPECT_EQ(record().quest.GetDailyQuest(22)->value, 1);  // completeDailyQuest counted once
  EXPECT_FALSE(QuestClaims::ClaimDaily(3));               // never twice
  EXPECT_EQ(record().user.diaCount, BigInteger(30));
  EXPECT_EQ(RecordedCalls::Instance().Details("LogDiaData").size(), 1u);
}

TEST_F(QuestClaimsTest, TheAllDailyQuestIsReportedOnceEveryOtherIsRewarded) {
  Add(DatabaseQuest::DailyQuest{.quest_idx = 22, .order = 1, .quest_count = 5});
  Add(DatabaseQuest::DailyQuest{.quest_idx = 3, .order = 2, .quest_count = 1,
                                .quest_reward_idx = 102, .quest_reward_amount = 1});
  Add(DatabaseQuest::DailyQuest{.quest_idx = 23, .order = 3, .quest_count = 1});
  // Quest 22 is already claimed and 3 is ready, so claiming 3 leaves 23 as the only unrewarded
  // quest. That claim must report 23 by itself, since the test makes no report.
  Daily(22, 0, 2);
  Daily(3, 1, 1);
  QuestInfo& all = Daily(23, 0, 0);
  (void)all;
  ASSERT_TRUE(QuestClaims::ClaimDaily(3));
  EXPECT_EQ(record().quest.GetDailyQuest(23)->stateNum, 1);
  // Already ready: not reported again.
  EXPECT_FALSE(QuestClaims::CheckDailyQuestAll());
}

TEST_F(QuestClaimsTest, RowsBeyondTheTableAreHidden) {
  Add(DatabaseQuest::NormalQuest{.quest_idx = 3, .order = 1, .quest_count = 3});
  Normal(3, 0, 0);
  Normal(40, 0, 0);  // a kind the table no longer lists
  // The argument is a row position, not a quest kind. The record holds two quests but the table
  // lists one, so position 1 is hidden.
  EXPECT_TRUE(QuestClaims::IsNormalRowShown(0));
  EXPECT_FALSE(QuestClaims::IsNormalRowShown(1));
  EXPECT_FALSE(QuestClaims::IsNormalRowShown(-1));
}

TEST_F(QuestClaimsTest, CountDownsTruncateAndStopAtZero) {
  DateTime reset = DateTime::Utc(2026, 3, 2, 15);
  struct Case {
    DateTime now;
    int h, m, s;
  };
  // The first case has 2:59:59.5 left and drops the half second. The second is one second into the
  // day before the reset, leaving 23:59:59. The last is 90 seconds past the reset and must not go
  // negative.
  for (const Case& c : std::initializer_list<Case>{
           {reset.AddSeconds(-(2 * 3600 + 59 * 60 + 59.5)), 2, 59, 59},
           {DateTime::Utc(2026, 3, 1, 15, 0, 1), 23, 59, 59},
           {reset, 0, 0, 0},
           {reset.AddSeconds(90), 0, 0, 0}}) {
    QuestClaims::Countdown left = QuestClaims::TimeLeft(reset, c.now);
    EXPECT_EQ(left.hours, c.h);
    EXPECT_EQ(left.minutes, c.m);
    EXPECT_EQ(left.seconds, c.s);
  }
}

}  // namespace
