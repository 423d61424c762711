// The record's parts report their changes to whoever listens, never to their manager directly.

#include "player/RecordChanges.h"

#include <gtest/gtest.h>

#include "player/UserInfoTraining.h"

namespace {

class CountingListener : public IRecordChanges {
 public:
  int changed = 0;
  int changedNow = 0;
  void OnRecordChanged() override { ++changed; }
  void OnRecordChangedNow() override { ++changedNow; }
};

TEST(RecordChangesTest, APartReportsToTheInstalledListener) {
  CountingListener listener;
  RecordChanges::SetListener(&listener);
  UserInfoTraining training;
  training.SetTrainingLevel(E_Status::attackDamageIncrease, 3);
  training.SetLeaderSkillLevel(2, 4);
  RecordChanges::ChangedNow();
  RecordChanges::SetListener(nullptr);
  EXPECT_EQ(listener.changed, 2);
  EXPECT_EQ(listener.changedNow, 1);
  EXPECT_EQ(training.GetTrainingLevel(E_Status::attackDamageIncrease), 3);

  // With nobody listening a change is kept in memory and only logged.
  training.SetTrainingLevel(E_Status::attackDamageIncrease, 5);
  EXPECT_EQ(training.GetTrainingLevel(E_Status::attackDamageIncrease), 5);
  EXPECT_EQ(listener.changed, 2);
}

TEST(RecordChangesTest, ABatchReportsItsChangesOnceWhenTheOutermostEnds) {
  CountingListener listener;
  RecordChanges::SetListener(&listener);
  {
    RecordChanges::Batch outer;
    RecordChanges::Changed();
    {
      RecordChanges::Batch inner;
      RecordChanges::ChangedNow();
      RecordChanges::Changed();
    }
    EXPECT_EQ(listener.changed + listener.changedNow, 0);
  }
  EXPECT_EQ(listener.changedNow, 1);
  EXPECT_EQ(listener.changed, 0);
  {
    RecordChanges::Batch later;
    RecordChanges::Changed();
    RecordChanges::Changed();
  }
  EXPECT_EQ(listener.changed, 1);
  { RecordChanges::Batch nothing; }
  EXPECT_EQ(listener.changed + listener.changedNow, 2);
  RecordChanges::SetListener(nullptr);
}

}  // namespace
