// Where the record's rules reach their neighbours: the installed one, else the stand-in a test
// set, else a report naming the call.

#include <gtest/gtest.h>

#include <string>

#include "player/MissingNeighbour.h"
#include "player/NeighbourServices.h"
#include "support/Harness.h"
#include "support/RecordedCalls.h"

namespace {

// Plays the installed neighbour and counts the calls that reach it, ignoring their arguments.
class CountingQuests : public IQuestReporter {
 public:
  int calls = 0;
  void SetQuestData(E_Quest, int) override { ++calls; }
};

class NeighbourServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { kept_ = NeighbourServices::standIns(); }
  void TearDown() override { NeighbourServices::standIns() = kept_; }

  test::Harness harness;

 private:
  NeighbourServices::StandIns kept_;
};

TEST_F(NeighbourServicesTest, ACallNobodyTakesIsReportedByNameAndRunsNoCallback) {
  NeighbourServices::standIns() = NeighbourServices::StandIns();
  bool ran = false;
  // Both callbacks set the same flag, so a false success and a false failure would each be
  // noticed.
  NeighbourServices::uploader().SaveUserData("{}", [&] { ran = true; }, [&] { ran = true; });
  NeighbourServices::uploader().SaveUserData("{}", nullptr, nullptr);
  NeighbourServices::ruleScreens().SetTutorial();
  EXPECT_FALSE(ran);
  EXPECT_EQ(MissingNeighbour::Count("IRecordUploader.SaveUserData"), 2);
  EXPECT_EQ(MissingNeighbour::Count("IRulesScreens.SetTutorial"), 1);
  // Once in the log per name, however often it is called.
  EXPECT_EQ(harness.CountLog(engine::LogLevel::Error), 2);
  EXPECT_TRUE(harness.LogContains("not wired: IRecordUploader.SaveUserData"));
}

TEST_F(NeighbourServicesTest, TheInstalledNeighbourComesBeforeTheStandIn) {
  CountingQuests quests;
  RecordedCalls& recorded = RecordedCalls::Instance();
  recorded.Clear();
  NeighbourServices::SetQuests(&quests);
  NeighbourServices::quests().SetQuestData(E_Quest::useAuto, 1);
  EXPECT_EQ(quests.calls, 1);
  EXPECT_EQ(recorded.Count("SetQuestData"), 0);
  NeighbourServices::SetQuests(nullptr);
  NeighbourServices::quests().SetQuestData(E_Quest::useAuto, 1);
  EXPECT_EQ(quests.calls, 1);
  EXPECT_EQ(recorded.Count("SetQuestData"), 1);
  EXPECT_TRUE(MissingNeighbour::Reported().empty());
}

}  // namespace
