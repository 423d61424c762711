// Quest progress: reports of every kind, the main-quest chain and its claim, normal and daily
// quests, the daily reset on the Korean calendar and the play-time minutes.

#include <gtest/gtest.h>

#include <chrono>

#include "engine/Clock.h"
#include "player/NeighbourServices.h"
#include "support/RecordedCalls.h"
#include "support/RecordedRuleCalls.h"
#include "player/RulesFixture.h"

namespace {

using Q = E_Quest;
using namespace std::chrono;

// The loops run from 1 up to and including this value. A kind above it gets no QuestData row in
// SetUp and no turn in EveryKindIsDispatched.
constexpr int kLastKind = 61;

class QuestManagerTest : public test::RulesFixture {
 protected:
  void SetUp() override {
    BuildManagers();
    Add(DatabaseUser::UserTierData{.idx = 0, .value1 = 1, .value2 = 1});
    for (int kind = 1; kind <= kLastKind; ++kind) Add(DatabaseQuest::QuestData{.idx = kind});
  }

  // Adds one step of the main-quest chain: idx is its key in the chain, kind is what it measures.
  // The default reward, 500 of item 102, is paid as gold.
  static void Step(int idx, Q kind, int goal, int rewardItem = 102, int rewardAmount = 500) {
    Add(DatabaseQuest::MainQuest{.idx = idx,
                                 .quest_idx = static_cast<int>(kind),
                                 .quest_count = goal,
                                 .quest_reward_idx = rewardItem,
                                 .quest_reward_amount = rewardAmount});
  }

  // Writes the step directly into the record, so none of the work of InitQuestData or
  // SetNextMainQuest happens. Pass state 2 for a claimed step, which is what SetNextMainQuest
  // moves on from.
  void StartAt(int idx, int state = 0) {
    QuestInfo main = QuestManager::GetMainQuestInfo(idx);
    main.stateNum = state;
    record().quest.mainQuest = main;
  }

  // Valid only once StartAt or InitQuestData has given the record a main quest.
  QuestInfo& main() { return *record().quest.mainQuest; }
  int Calls(const char* name) const { return RecordedRuleCalls::Instance().Count(name); }
};

TEST_F(QuestManagerTest, ANormalQuestIsReadyAtItsGoalAndKeepsCounting) {
  Add(DatabaseQuest::NormalQuest{.quest_idx = 3, .quest_count = 100});
  quests->InitQuestData();
  QuestInfo* quest = record().quest.GetNormalQuest(3);
  ASSERT_NE(quest, nullptr);
  // Single reports up to 99 of 100 keep the state at 0, and the hundredth turns it to 1. The next
  // one still counts, to 101, because a normal quest pays for surplus progress too.
  for (int i = 0; i < 99; ++i) quests->SetQuestData(Q::killEnemy, 1);
  EXPECT_EQ(quest->stateNum, 0);
  quests->SetQuestData(Q::killEnemy, 1);
  EXPECT_EQ(quest->stateNum, 1);
  quests->SetQuestData(Q::killEnemy, 1);
  EXPECT_EQ(quest->value, 101);
}

TEST_F(QuestManagerTest, ADailyQuestIsReadyAtItsGoalAndThenStopsCounting) {
  Add(DatabaseQuest::DailyQuest{.quest_idx = 3, .quest_count = 100});
  quests->InitDailyQuest();
  QuestInfo* quest = record().quest.GetDailyQuest(3);
  ASSERT_NE(quest, nullptr);
  for (int i = 0; i < 99; ++i) quests->SetQuestData(Q::killEnemy, 1);
  EXPECT_EQ(quest->stateNum, 0);
  quests->SetQuestData(Q::killEnemy, 1);
  EXPECT_EQ(quest->stateNum, 1);
  // The quest is already ready, so this report is dropped and the value stays at 100, unlike the
  // normal quest above.
  quests->SetQuestData(Q::killEnemy, 1);
  EXPECT_EQ(quest->value, 100);
}

TEST_F(QuestManagerTest, FiftyFiveDrawsLeaveANormalQuestReadyWithTheWholeCount) {
  Add(DatabaseQuest::NormalQuest{.quest_idx = 16, .quest_count = 10});
  quests->InitQuestData();
  // One report can pass the goal several times over. The value keeps all 55, worth five
  // completions of 10, and is not cut to the goal.
  quests->SetQuestData(Q::gacha, 55);
  EXPECT_EQ(record().quest.GetNormalQuest(16)->value, 55);
  EXPECT_EQ(record().quest.GetNormalQuest(16)->stateNum, 1);
}

// One main quest of each kind: counting kinds add the reported values, absolute kinds test the
// record, buff kinds test the running buffs; every kind also reaches its normal and daily quest.
TEST_F(QuestManagerTest, EveryKindIsDispatched) {
  for (int k = 1; k <= kLastKind; ++k) {
    Q kind = static_cast<Q>(k);
    SCOPED_TRACE("kind " + std::to_string(k));
    ClearTables();
    for (int j = 1; j <= kLastKind; ++j) {
      Add(DatabaseQuest::QuestData{.idx = j});
      // A goal of 2 suits every branch below, as each reports at least 2 in total: 100 + 0, 1 + 1
      // or 2 + 1. The shared checks at the end of the loop rely on this.
      Add(DatabaseQuest::NormalQuest{.quest_idx = j, .quest_count = 2});
      Add(DatabaseQuest::DailyQuest{.quest_idx = j, .quest_count = 2});
    }
    // ClearTables ran at the top of the loop, so the rows that SetUp added have to be added again
    // for each kind.
    Add(DatabaseUser::UserTierData{.idx = 0, .value1 = 1, .value2 = 1});
    // A fresh record keeps levels, buffs and quests of the previous kind from meeting this kind's
    // goal early.
    record() = UserInfo();
    // For changeLeader the goal names a leader and is not an amount, so it has to match the leader
    // set further down.
    int goal = kind == Q::changeLeader ? 2 : 3;
    Step(1, kind, goal);
    quests->InitQuestData();
    quests->InitDailyQuest();

    if (QuestManager::IsExtra(kind)) {
      // A report of 100 is far above the goal of 3, yet the main quest stays at 0 because these
      // kinds read their value from the record.
      quests->SetQuestData(kind, 100);
      EXPECT_EQ(main().stateNum, 0) << "the reported value is not used";
      UserInfo::User& user = record().user;
      switch (kind) {
        case Q::stageClearByIdx:
          // Goal 3 needs highestStage 4 here, and the quest's value then reads 3: the stage
          // reached is one ahead of the stage cleared.
          user.highestStage = 4;
          break;
        case Q::tierLevelUpByIdx:
          user.userTier = 3;
          break;
        case Q::userLevel:
          user.nowLevel = 3;
          break;
        case Q::changeLeader:
          record().inventory.GetNowTroop().leader = 2;
          break;
        case Q::trainingHealthPowerByIdx:
          // The second number is the level that meets the goal of 3. The first selects the
          // training, 4 for health here and 2 for attack below.
          record().training.trainings.push_back(TrainingInfo{4, 3});
          break;
        case Q::trainingAttackPowerByIdx:
          record().training.trainings.push_back(TrainingInfo{2, 3});
          break;
        default:
          // A kind newly counted as extra has to get its own case that meets the goal in the
          // record, or the test stops here.
          FAIL();
      }
      // Writing the fields reports nothing, so a report is still needed to have the goal tested.
      // An amount of 0 is enough.
      quests->SetQuestData(kind, 0);
      EXPECT_EQ(main().stateNum, 1);
      EXPECT_EQ(main().value, goal);
    } else if (QuestManager::IsComplicated(kind)) {
      quests->SetQuestData(kind, 1);
      EXPECT_EQ(main().stateNum, 0) << "no buff runs";
      // The buff's slot is its distance from adBuff1, so the buff kinds have to stay consecutive
      // and in the same order as storeBuffs.
      record().store.storeBuffs[k - static_cast<int>(Q::adBuff1)] = true;
      quests->SetQuestData(kind, 1);
      EXPECT_EQ(main().stateNum, 1);
    } else {
      // The reports add up: 2 of 3 leaves the step running, and 1 more makes it ready with a value
      // of 3.
      quests->SetQuestData(kind, 2);
      EXPECT_EQ(main().stateNum, 0);
      quests->SetQuestData(kind, 1);
      EXPECT_EQ(main().stateNum, 1);
      EXPECT_EQ(main().value, 3);
    }
    // Normal and daily quests add up the reported amounts for every kind, including those whose
    // main quest ignores them.
    EXPECT_EQ(record().quest.GetNormalQuest(k)->stateNum, 1);
    EXPECT_EQ(record().quest.GetDailyQuest(k)->stateNum, 1);
  }
}

TEST_F(QuestManagerTest, AnAbsoluteGoalAlreadyMetCompletesTheNewStepAtOnce) {
  Step(1, Q::killEnemy, 5);
  Step(2, Q::userLevel, 10);
  record().user.nowLevel = 12;
  // Step 1 is claimed, so the chain may move. Level 12 already beats step 2's goal of 10, so no
  // report is needed, and the value shown is the real level, not the goal.
  StartAt(1, 2);
  quests->SetNextMainQuest();
  EXPECT_EQ(main().idx, 2);
  EXPECT_EQ(main().stateNum, 1);
  EXPECT_EQ(main().value, 12);
}

TEST_F(QuestManagerTest, ALeaderGoalIsMetOnlyWhileThatLeaderLeadsTheTroop) {
  Step(1, Q::changeLeader, 2);
  StartAt(1);
  record().inventory.GetNowTroop().leader = 1;
  // The reported 1 does not count towards the goal. Leader 1 is in the troop while the step asks
  // for leader 2, so it stays running.
  quests->SetQuestData(Q::changeLeader, 1);
  EXPECT_EQ(main().stateNum, 0);
  record().inventory.GetNowTroop().leader = 2;
  quests->SetQuestData(Q::changeLeader, 0);
  EXPECT_EQ(main().stateNum, 1);
  EXPECT_EQ(main().value, 2);
}

TEST_F(QuestManagerTest, TheChainSkipsGapsOfUpToEightKeys) {
  Step(1, Q::killEnemy, 1);
  Step(2, Q::killEnemy, 1);
  Step(5, Q::killEnemy, 1);
  Step(15, Q::killEnemy, 1);  // ten keys after 5 is too far
  // From step 2 the search passes the missing keys 3 and 4 and finds 5. From 5 the next row is 15,
  // out of reach, so the chain ends there.
  StartAt(2, 2);
  quests->SetNextMainQuest();
  EXPECT_EQ(main().idx, 5);
  EXPECT_EQ(Calls("RefreshMainQuest"), 1);
  main().stateNum = 2;
  quests->SetNextMainQuest();
  EXPECT_EQ(main().idx, 5);
  // At the end of the chain the last step stays in the record as claimed, and the panel is hidden
  // instead of refreshed.
  EXPECT_EQ(main().stateNum, 2);
  EXPECT_EQ(Calls("HideMainQuest"), 1);
}

TEST_F(QuestManagerTest, AClaimedLastStepIsNeverReadyAgain) {
  Step(1, Q::killEnemy, 1);
  StartAt(1, 2);
  // Five more kills exceed the goal of 1, but a claimed step must not fall back to 1, or its
  // reward could be taken again.
  quests->SetQuestData(Q::killEnemy, 5);
  EXPECT_EQ(main().stateNum, 2);
}

TEST_F(QuestManagerTest, AStepWithoutRowIsNeverAdvanced) {
  Step(3, Q::killEnemy, 1);
  // The record stands on step 1, which has no row. Reports then leave its value at 0, but once it
  // is claimed the chain can still move on to step 3.
  StartAt(1);
  quests->SetQuestData(Q::killEnemy, 1);
  EXPECT_EQ(main().value, 0);
  main().stateNum = 2;
  quests->SetNextMainQuest();
  EXPECT_EQ(main().idx, 3);
}

TEST_F(QuestManagerTest, ClaimingPaysTheRewardLogsTheFunnelAndMovesOn) {
  // Each step pays in a different currency: gold (102), scrolls (121), then diamonds (101). Step
  // 24 exists so that the third claim has somewhere to move to.
  Step(21, Q::killEnemy, 1, 102, 500);
  Step(22, Q::killEnemy, 1, 121, 5);
  Step(23, Q::killEnemy, 1, 101, 30);
  Step(24, Q::killEnemy, 1);
  StartAt(21, 1);
  quests->OnClickRewardMain();
  EXPECT_EQ(record().user.goldCount, BigInteger(500));
  EXPECT_EQ(RecordedRuleCalls::Instance().Details("LogNewUserEvent"),
            std::vector<std::string>{"28 메인업적21"});
  EXPECT_EQ(RecordedRuleCalls::Instance().Details("ShowReward"),
            std::vector<std::string>{"102:500 title 70010"});
  EXPECT_EQ(main().idx, 22);

  // The state is set by hand, which spares the test from playing the step. OnClickRewardMain pays
  // only in state 1.
  main().stateNum = 1;
  quests->OnClickRewardMain();
  // Still 1 from the claim of step 21: step 22 adds no entry to the funnel.
  EXPECT_EQ(RecordedRuleCalls::Instance().Count("LogNewUserEvent"), 1);
  EXPECT_EQ(record().user.scrollCount, BigInteger(5));
  EXPECT_EQ(RecordedCalls::Instance().Details("LogScrollData"),
            std::vector<std::string>{R"({"type":1,"type_id":1,"count":"5"})"});

  main().stateNum = 1;
  quests->OnClickRewardMain();
  EXPECT_EQ(record().user.diaCount, BigInteger(30));
  EXPECT_EQ(RecordedCalls::Instance().Details("LogDiaData"),
            std::vector<std::string>{R"({"type":1,"type_id":2,"count":"30"})"});
  EXPECT_EQ(main().idx, 24);
}

TEST_F(QuestManagerTest, ClaimingARunningQuestOpensTheQuestScreen) {
  Step(1, Q::killEnemy, 5);
  StartAt(1);
  // In state 0 the same button opens the quest screen and leaves both the step and the gold
  // untouched.
  quests->OnClickRewardMain();
  EXPECT_EQ(Calls("ShowQuestPopup"), 1);
  EXPECT_EQ(main().stateNum, 0);
  EXPECT_EQ(record().user.goldCount, BigInteger(0));
}

TEST_F(QuestManagerTest, InitQuestDataStartsTheChainAndAddsMissingNormalQuests) {
  Step(1, Q::killEnemy, 5);
  Add(DatabaseQuest::NormalQuest{.quest_idx = 7, .quest_count = 1});
  Add(DatabaseQuest::NormalQuest{.quest_idx = 3, .quest_count = 1});
  record().quest.normalList.push_back(QuestInfo(99, E_QuestType::normal));  // row removed
  QuestInfo kept(3, E_QuestType::normal);
  kept.value = 4;
  record().quest.normalList.push_back(kept);
  quests->InitQuestData();
  EXPECT_EQ(main().idx, 1);
  const auto& list = record().quest.normalList;
  // Initialising only adds. Quest 99 stays first although its row is gone, quest 3 keeps its
  // progress of 4, and only the missing quest 7 is appended. The list therefore follows the
  // record's order, not the table's.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].idx, 99);
  EXPECT_EQ(list[1].value, 4);
  EXPECT_EQ(list[2].idx, 7);
}

TEST_F(QuestManagerTest, InitQuestDataMovesOnFromAClaimedStepAndReportsTheTier) {
  Step(4, Q::killEnemy, 1);
  Step(5, Q::tierLevelUpByIdx, 2);
  // A record can be loaded while it stands on a claimed step. InitQuestData then moves to step 5
  // and tests the tier, which already meets the goal of 2, so the step is ready without a further
  // report.
  StartAt(4, 2);
  record().user.userTier = 2;
  quests->InitQuestData();
  EXPECT_EQ(main().idx, 5);
  EXPECT_EQ(main().stateNum, 1);
  EXPECT_EQ(main().value, 2);
}

TEST_F(QuestManagerTest, MovingOnRefreshesTheUnlocksAndAtStep19TheLeaderSkills) {
  Step(18, Q::killEnemy, 1);
  Step(19, Q::killEnemy, 1);
  StartAt(18, 2);
  quests->SetNextMainQuest();
  EXPECT_TRUE(limits->leaderSkill);
  EXPECT_EQ(Calls("RefreshLeaderSkillPanel"), 1);
}

TEST_F(QuestManagerTest, TheRecordsOwnReportsReachTheManager) {
  Step(1, Q::adBuff2, 1);
  StartAt(1);
  engine::Clock::Set(sys_days{year{2026} / 4 / 1} + hours{3});
  // The test never calls the manager itself. Starting the buff has to send the adBuff2 report on
  // its own.
  record().advertisement.SetBuffPlay(E_Ad::buff2);
  EXPECT_EQ(main().stateNum, 1);
}

TEST_F(QuestManagerTest, EveryReportRefreshesTheTutorialArrow) {
  quests->SetQuestData(Q::killEnemy, 1);
  // Even NONE, which belongs to no quest, must refresh the arrow, hence two calls for two reports.
  quests->SetQuestData(Q::NONE, 1);
  EXPECT_EQ(Calls("SetTutorial"), 2);
}

// Daily reset at 15:00 UTC, the start of the Korean day (UTC+9).
TEST_F(QuestManagerTest, TheDailyListIsRebuiltOncePerKoreanDay) {
  // Quest 25 is met by the rebuild itself, which reports the connection. Quest 3 has a goal of 10,
  // so its partial progress shows whether the list was kept or rebuilt.
  Add(DatabaseQuest::DailyQuest{.quest_idx = 25, .quest_count = 1});
  Add(DatabaseQuest::DailyQuest{.quest_idx = 3, .quest_count = 10});
  struct Case {
    const char* what;
    sys_seconds first;
    sys_seconds second;
    bool reset;
  };
  const sys_days tuesday = sys_days{year{2026} / 3 / 10};
  const sys_days sunday = sys_days{year{2026} / 3 / 15};
  const sys_days endOfMarch = sys_days{year{2026} / 3 / 31};
  // In Korean time the first pair is 23:59 and 00:00. The Sunday and March pairs cross a week and
  // a month, and the last pair has the same weekday and hour seven days apart, so comparing only
  // those would miss it.
  const Case cases[] = {
      {"before and at 15:00", tuesday + hours{14} + minutes{59}, tuesday + hours{15}, true},
      {"within the Korean day", tuesday + hours{15}, tuesday + days{1} + hours{14} + minutes{59},
       false},
      {"across UTC midnight", tuesday + hours{23}, tuesday + days{1} + hours{1}, false},
      {"Sunday night into Monday", sunday + hours{14} + minutes{59}, sunday + hours{15}, true},
      {"March into April", endOfMarch + hours{14} + minutes{59}, endOfMarch + hours{15}, true},
      {"a week later, same hour", tuesday + hours{16}, tuesday + days{7} + hours{16}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    record().quest.dailyList.clear();
    engine::Clock::Set(c.first);
    EXPECT_TRUE(quests->InitDailyQuestIfNewDay());             // an empty list is always rebuilt
    EXPECT_EQ(record().quest.GetDailyQuest(25)->stateNum, 1);  // the connect report
    quests->SetQuestData(Q::killEnemy, 4);
    engine::Clock::Set(c.second);
    EXPECT_EQ(quests->InitDailyQuestIfNewDay(), c.reset);
    EXPECT_EQ(record().quest.GetDailyQuest(3)->value, c.reset ? 0 : 4);
    // The date moves only with a rebuild. When the second call keeps the list, it still holds the
    // time of the first.
    EXPECT_EQ(record().user.lastDailyQuestInitDate,
              DateTime::FromUtc(c.reset ? c.second : c.first));
  }
}

TEST_F(QuestManagerTest, PlayTimeCatchesUpOneMinutePerFrameThenKeepsTheMinute) {
  Add(DatabaseQuest::NormalQuest{.quest_idx = 2, .quest_count = 1000});
  quests->InitQuestData();
  const QuestInfo* minutes = record().quest.GetNormalQuest(2);
  // This time passes before the game counts as started, so nothing is reported yet and the minutes
  // pile up.
  harness.Step(1, 180.5);  // the stage battle's start-up ends at 180.5 s
  quests->isStartedGame = true;
  // At 180.5 s minutes 0, 1, 2 and 3 are due. One is reported per frame, which gives 4 after four
  // frames, and the next two frames add nothing.
  int expected[] = {1, 2, 3, 4, 4, 4};
  for (int count : expected) {
    harness.Step(1, 0.001);
    EXPECT_EQ(minutes->value, count);
  }
  // Brings the clock just past 240 s, where the next minute begins. After 59 s more it is still
  // inside that minute, and the last second crosses 300 s.
  harness.Step(1, 240 - 180.5);
  EXPECT_EQ(minutes->value, 5);
  harness.Step(1, 59);
  EXPECT_EQ(minutes->value, 5);
  harness.Step(1, 1);
  EXPECT_EQ(minutes->value, 6);
}

}  // namespace
