// The stat, quest and unlock rules on the demo data that ships with the game.

#include <gtest/gtest.h>

#include "data/AllTables.h"
#include "data/DatabaseQuest/MainQuest.h"
#include "data/TableSetCache.h"
#include "engine/Files.h"
#include "support/RecordedRuleCalls.h"
#include "player/RulesFixture.h"

namespace {

// Runs the managers that RulesFixture builds against the tables in the source asset folder instead
// of hand-made rows. Each test starts from a cleared set cache and a forced load of the listed
// tables, which has to come before the managers are built and read them. The cache is cleared
// again afterwards, so the next test does not inherit its contents.
class DemoDataRulesTest : public test::RulesFixture {
 protected:
  void SetUp() override {
    engine::Files::SetResourcesPath(KINGDOMS_SOURCE_ASSETS);
    Tabrel::QX::TableSetCache::Clear();
    for (const AllTables::Entry& table : AllTables::List()) table.load(true);
    BuildManagers("Stage_v1");
    // Drops what loading and building logged, so the error counts below cover the test body alone.
    harness.ClearLog();
  }
  void TearDown() override { Tabrel::QX::TableSetCache::Clear(); }
};

TEST_F(DemoDataRulesTest, ANewPlayerHasStatsFromTheDefaults) {
  status->UpdateStatus();
  EXPECT_GT(status->nowAttackPowerReal, BigInteger(0));
  EXPECT_GT(status->nowHealthPowerReal, BigInteger(0));
  EXPECT_GT(status->GetBuffValue(E_CalculatedStatus::moveSpeed), 0);
  EXPECT_EQ(harness.CountLog(engine::LogLevel::Error), 0);
}

TEST_F(DemoDataRulesTest, TheWholeMainQuestChainCanBeClaimedToTheEnd) {
  quests->InitQuestData();
  quests->InitDailyQuestIfNewDay();
  limits->Refresh();
  EXPECT_EQ(record().quest.mainQuest->idx, 1);
  EXPECT_FALSE(limits->training);
  const int last = DatabaseQuest::MainQuest::MainQuestList.back()->idx;
  int claims = 0;
  while (record().quest.mainQuest->stateNum != 2) {
    // State 1 is set by hand in place of playing the quest. Claiming the last quest leaves its idx
    // in place with state 2, which ends the loop.
    record().quest.mainQuest->stateNum = 1;
    quests->OnClickRewardMain();
    // Turns a chain that stops advancing into a failure instead of an endless loop.
    ASSERT_LT(++claims, 200);
  }
  EXPECT_EQ(record().quest.mainQuest->idx, last);
  EXPECT_EQ(claims, static_cast<int>(DatabaseQuest::MainQuest::MainQuestList.size()));
  EXPECT_EQ(RecordedRuleCalls::Instance().Count("HideMainQuest"), 1);
  for (const LimitationManager::Gate& gate : LimitationManager::Gates())
    EXPECT_TRUE(limits->*gate.flag);
  EXPECT_EQ(RecordedRuleCalls::Instance().Count("LogNewUserEvent"), 21);
  EXPECT_EQ(harness.CountLog(engine::LogLevel::Error), 0);
}

}  // namespace
