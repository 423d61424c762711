/*
 * Checks the training part of a player record: levels by kind, leader skill levels and their cap,
 * stamp box numbering and stamp edits. The tests reach it through training(), a reference into the
 * record UserInfoManager holds, so a value changed directly is what the next getter works on.
 * Set-up opens a slot and takes the write this may leave, so that a later TakeWrite() speaks for
 * the test's own changes.
 */
#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "data/DatabaseSkill/LeaderSkillData.h"

namespace {

using playertest::RecordTest;

class TrainingTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    InitSlot();
    TakeWrite();
    StepSeconds(6);
  }
  UserInfo::Training& training() { return UserInfoManager::training(); }
};

TEST_F(TrainingTest, TrainingLevelsByKind) {
  EXPECT_EQ(training().GetTrainingLevel(E_Status::attackDamageIncrease), 0);
  // Asking for a kind without an entry gives 0 and must not add one.
  EXPECT_TRUE(training().trainings.empty());
  training().SetTrainingLevel(E_Status::attackDamageIncrease, 3);
  training().SetTrainingLevel(E_Status::attackDamageIncrease, 4);
  training().SetTrainingLevel(E_Status::criticalRateIncrease, 1);
  // Three calls leave two entries, because the second call for the same kind replaces level 3 with
  // 4.
  EXPECT_EQ(training().trainings.size(), 2u);
  EXPECT_EQ(training().GetTrainingLevel(E_Status::attackDamageIncrease), 4);
  // A changed level is not written at once; the write has come once 31 seconds have passed.
  EXPECT_FALSE(TakeWrite());
  StepSeconds(31);
  EXPECT_TRUE(TakeWrite());
}

TEST_F(TrainingTest, LeaderSkillLevelsShareFiveEntries) {
  // Skills five apart share an entry: (3 - 1) % 5 and (8 - 1) % 5 are both 2. A level of 0 is
  // stored as 1.
  training().SetLeaderSkillLevel(3, 0);
  EXPECT_EQ(training().leaderSkillLevels[2], 1);
  EXPECT_EQ(training().GetLeaderSkillLevel(8), 1);
  training().SetLeaderSkillLevel(8, 6);
  EXPECT_EQ(training().GetLeaderSkillLevel(3), 6);
  EXPECT_EQ(training().leaderSkillLevels[0], 0);
  EXPECT_EQ(training().GetLeaderSkillLevel(1), 1);  // a stored 0 reads, and becomes, 1
  EXPECT_EQ(training().leaderSkillLevels[0], 1);
  // A list that is too short is widened to five entries by the read itself.
  training().leaderSkillLevels = {2};
  EXPECT_EQ(training().GetLeaderSkillLevel(5), 1);
  EXPECT_EQ(training().leaderSkillLevels.size(), 5u);
}

TEST_F(TrainingTest, LeaderSkillCapByTier) {
  for (int i = 1; i <= 6; ++i)
    playertest::AddCommon(100 + i, "LeaderSkillLimit" + std::to_string(i), 10.0f * i + 0.7f);
  DatabaseSkill::LeaderSkillData row;
  row.level_limit_by_tier_idxs = {2, 5, 9};
  struct Case {
    int tier, cap;
  };
  // Each tier index is the last tier of its limit: 0 to 2 give 10, 3 to 5 give 20, 6 to 9 give 30.
  // Past the last index the sixth limit applies, and 60.7 is cut to 60.
  for (const Case& c :
       std::initializer_list<Case>{{0, 10}, {2, 10}, {3, 20}, {6, 30}, {9, 30}, {10, 60}}) {
    UserInfoManager::user()->userTier = c.tier;
    EXPECT_EQ(training().GetLeaderSkillMaxLevel(row), c.cap) << c.tier;
  }
}

TEST_F(TrainingTest, ManagedBoxNumbers) {
  struct Case {
    int managed, slot, order;
  };
  // Within 0 to 29 the number splits by six, so 17 is slot 2, order 5. Outside that range the slot
  // is 0 and the order is the number unchanged.
  for (const Case& c : std::initializer_list<Case>{{0, 0, 0},
                                                   {5, 0, 5},
                                                   {6, 1, 0},
                                                   {11, 1, 5},
                                                   {17, 2, 5},
                                                   {29, 4, 5},
                                                   {30, 0, 30},
                                                   {-1, 0, -1}}) {
    EXPECT_EQ(UserInfo::Training::GetSlot(c.managed), c.slot) << c.managed;
    EXPECT_EQ(UserInfo::Training::GetBoxOrder(c.managed), c.order) << c.managed;
  }
  EXPECT_EQ(UserInfo::Training::GetManagedIdx(3, 2), 20);
}

TEST_F(TrainingTest, StampChangesAndTheirBounds) {
  training().SetStamp(1, 20, 44);
  training().SetLock(1, 20, true);
  // Box 20 is 3 * 6 + 2, hence row 3, box 2.
  const StampBoxInfo& box = training().GetStampGradeInfo(1, 3)->boxes[2];
  EXPECT_EQ(box.idx, 44);
  EXPECT_TRUE(box.isLocked);
  training().SetStamp(1, 30, 5);  // no such box: refused
  training().SetLock(5, 0, true);
  EXPECT_TRUE(harness.LogContains("does not exist"));
  EXPECT_EQ(training().GetStampGradeInfo(5, 0), nullptr);
  EXPECT_EQ(training().GetStampGradeInfo(0, 5), nullptr);
  // Asking for page 4 restores the five pages; page 5 is out of range and stays null.
  training().stamps.resize(2);
  EXPECT_NE(training().GetStamp(4), nullptr);
  EXPECT_EQ(training().stamps.size(), 5u);
  EXPECT_EQ(training().GetStamp(5), nullptr);
}

TEST_F(TrainingTest, EmptyStampBoxBadgeFollowsTheTier) {
  // The integer division comes first, so rows 0 to 4 open at tiers 0, 3, 6, 9 and 12.
  for (int managed = 0; managed < 30; ++managed) playertest::AddStampSlot(managed, managed / 6 * 3);
  UserInfo::Training& t = training();
  for (StampGradeInfo& row : t.stamps[0].gradeInfo)
    for (StampBoxInfo& box : row.boxes) box.idx = 1;
  EXPECT_FALSE(t.IsExistEmptyStampSpace());
  t.stamps[0].gradeInfo[2].boxes[4].idx = 0;  // opens at tier 6
  EXPECT_FALSE(t.IsExistEmptyStampSpace());
  UserInfoManager::user()->userTier = 6;
  EXPECT_TRUE(t.IsExistEmptyStampSpace());
  // Only the page of the current tab counts, and its row 0 is open even at tier 0.
  t.nowStampTab = 1;  // a page of empty boxes
  UserInfoManager::user()->userTier = 0;
  EXPECT_TRUE(t.IsExistEmptyStampSpace());
}

}  // namespace
