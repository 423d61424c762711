// The record's parts report their changes to whoever listens, never to their manager directly.

#include "player/RecordChanges.h"
#include "player/UserInfoManager.h"

#include <gtest/gtest.h>

#include "player/UserInfoTraining.h"

namespace {

// Sorts each delivery by whether it would be saved at once. It counts calls, not changes, so a
// batch of several changes adds one.
class CountingListener : public IRecordChanges {
 public:
  int changed = 0;
  int changedNow = 0;
  void OnRecordChanges(const std::vector<RecordChange>& changes) override {
    if (UserInfoManager::SavesAtOnce(changes)) { ++changedNow; } else { ++changed; }
  }
};

TEST(RecordChangesTest, APartReportsToTheInstalledListener) {
  CountingListener listener;
  RecordChanges::SetListener(&listener);
  UserInfoTraining training;
  training.SetTrainingLevel(E_Status::attackDamageIncrease, 3);
  training.SetLeaderSkillLevel(2, 4);
  RecordChanges::ChangedNow(RecordChangeKind::profile);
  // The listener is a local object, so it is removed before the test ends. The two training
  // setters count as ordinary changes and ChangedNow as the immediate one.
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
  struct Case {
    int changed, changedNow;
    int wantChanged, wantNow;
  };
  // Three ordinary changes give one ordinary delivery. With two ordinary and two immediate changes
  // there is still one delivery, and it counts as immediate. An empty batch delivers nothing.
  for (Case c : {Case{0, 0, 0, 0}, Case{3, 0, 1, 0}, Case{2, 2, 0, 1}, Case{0, 1, 0, 1}}) {
    CountingListener listener;
    RecordChanges::SetListener(&listener);
    {
      RecordChanges::Batch outer;
      {
        RecordChanges::Batch inner;
        for (int i = 0; i < c.changed; ++i) RecordChanges::Changed(RecordChangeKind::inventory);
      }
      for (int i = 0; i < c.changedNow; ++i) RecordChanges::ChangedNow(RecordChangeKind::quests);
      // The inner batch has already ended here, yet nothing may be heard until the outer one ends
      // as well.
      EXPECT_EQ(listener.changed + listener.changedNow, 0);
    }
    RecordChanges::SetListener(nullptr);
    EXPECT_EQ(listener.changed, c.wantChanged);
    EXPECT_EQ(listener.changedNow, c.wantNow);
  }
}

}  // namespace
