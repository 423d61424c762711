// The daily tier reward: once per Korean day, again after a promotion, the claim written before
// the pearls save, the same stacks granted and returned, a short list safe, and the tier-battle
// door after today's claim.

#include <gtest/gtest.h>

#include "player/RecordChanges.h"
#include "support/RecordedCalls.h"
#include "player/UserInfoManager.h"
#include "player/RulesFixture.h"
#include "player/TierReward.h"

namespace {

// The pearl amount is 10 plus the tier, so it tells the tiers apart. The third stack, 99 diamonds,
// is there to show that it is not paid.
class TierRewardTest : public test::RulesFixture {
 protected:
  void SetUp() override {
    BuildManagers();
    for (int tier = 0; tier <= 2; ++tier)
      Add(DatabaseUser::UserTierData{
          .idx = tier,
          .tier_reward = {InventoryItemInfo(117, BigInteger(10 + tier)),
                          InventoryItemInfo(102, BigInteger(1000)),
                          InventoryItemInfo(101, BigInteger(99))}});
    limits->tierRewardOrBattle = true;
    // The earliest date stands for a reward that has not been claimed yet.
    record().user.lastRewardedTierDate = DateTime::MinValue();
  }
  // 23:59 and 00:01 Korean time of one night (UTC+9): 14:59 and 15:01 UTC.
  const DateTime late = DateTime::Utc(2026, 3, 1, 14, 59);
  // This is two minutes after late, not before it: the names give the hour in Korea, and early
  // already belongs to the next day.
  const DateTime early = DateTime::Utc(2026, 3, 1, 15, 1);
};

TEST_F(TierRewardTest, OncePerKoreanDayWithTheSameStacksGrantedAndShown) {
  EXPECT_TRUE(TierReward::IsClaimable(late));
  std::vector<InventoryItemInfo> paid = TierReward::Claim(late);
  ASSERT_EQ(paid.size(), 2u);  // the first two stacks only
  EXPECT_EQ(paid[0].idx, 117);
  EXPECT_EQ(record().user.pearlCount, BigInteger(10));
  EXPECT_EQ(record().user.goldCount, BigInteger(1000));
  EXPECT_EQ(record().user.diaCount, BigInteger(0));
  EXPECT_FALSE(TierReward::IsClaimable(late));
  // Half a minute later it is still 23:59 in Korea, so the claim is refused with an empty list and
  // the pearls stay at 10.
  EXPECT_TRUE(TierReward::Claim(late.AddSeconds(30)).empty());
  EXPECT_EQ(record().user.pearlCount, BigInteger(10));
  // Past midnight in Korea: a new day.
  EXPECT_TRUE(TierReward::IsClaimable(early));
  // The refused second claim must not log pearls either.
  EXPECT_EQ(RecordedCalls::Instance().Details("LogPearlData").size(), 1u);
}

// A claim is remembered with its day and its tier. Reaching tier 1 makes the reward claimable
// again on the same day and closes the tier battle until that second claim is made.
TEST_F(TierRewardTest, APromotionAllowsAnotherClaimTheSameDayAndThenTheDoor) {
  TierReward::Claim(late);
  EXPECT_TRUE(TierReward::CanEnterTierBattle(late));
  record().user.userTier = 1;
  EXPECT_FALSE(TierReward::CanEnterTierBattle(late));
  EXPECT_TRUE(TierReward::IsClaimable(late));
  EXPECT_EQ(TierReward::Claim(late).size(), 2u);
  EXPECT_EQ(record().user.lastRewardedTierLevel, 1);
  EXPECT_TRUE(TierReward::CanEnterTierBattle(late));
}

// If the pearls came first, their immediate save could hold them with the reward still unclaimed,
// and a reload would allow it twice.
TEST_F(TierRewardTest, TheClaimIsWrittenBeforeThePearlsSave) {
  // Copies the claim fields at the moment a change that saves at once arrives. The start level of
  // -1 matches no tier, so the check fails if no such change comes.
  struct Watch : IRecordChanges {
    UserInfo* info = nullptr;
    int levelAtSave = -1;
    DateTime dateAtSave;
    void OnRecordChanges(const std::vector<RecordChange>& changes) override {
      if (!UserInfoManager::SavesAtOnce(changes)) return;
      levelAtSave = info->user.lastRewardedTierLevel;
      dateAtSave = info->user.lastRewardedTierDate;
    }
  } watch;
  watch.info = &record();
  record().user.userTier = 2;
  // The old level differs from the user's tier 2, so a claim written too late would show up as 1.
  record().user.lastRewardedTierLevel = 1;
  IRecordChanges* before = RecordChanges::listener();
  RecordChanges::SetListener(&watch);
  TierReward::Claim(late);
  // watch lives on this function's stack, so the former listener has to be back before the case
  // ends.
  RecordChanges::SetListener(before);
  EXPECT_EQ(watch.levelAtSave, 2);
  EXPECT_EQ(watch.dateAtSave, late);
}

TEST_F(TierRewardTest, AShortListOrAMissingRowCannotCrash) {
  ClearTables();
  Add(DatabaseUser::UserTierData{.idx = 0, .tier_reward = {InventoryItemInfo(117, BigInteger(5))}});
  EXPECT_EQ(TierReward::Claim(late).size(), 1u);
  record().user.userTier = 4;  // no row
  // early is a new Korean day, so the missing row is what makes the claim empty. The rewarded
  // level stays at the 0 of the first claim.
  EXPECT_TRUE(TierReward::Claim(early).empty());
  EXPECT_EQ(record().user.lastRewardedTierLevel, 0);
  ClearTables();
  Add(DatabaseUser::UserTierData{.idx = 0, .tier_reward = {std::nullopt}});
  record().user.userTier = 0;
  // An empty slot in the list is skipped. DailyReward is asked directly, so the day of the last
  // claim plays no part.
  EXPECT_TRUE(TierReward::DailyReward(*DatabaseUser::UserTierData::UserTierDataList[0]).empty());
}

TEST_F(TierRewardTest, NotClaimableBeforeTheFeatureOpens) {
  // With no claim made yet, the closed feature is the one thing that stops this.
  limits->tierRewardOrBattle = false;
  EXPECT_FALSE(TierReward::IsClaimable(late));
}

}  // namespace
