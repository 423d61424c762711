/*
 * Checks two small player records: a raid ranking entry filled from key-value data, and the leader
 * a player sees at the current tier. The first is tested by calling Set alone, with good and
 * broken entries. The second goes through shared static tables, where the user's tier picks a tier
 * row and that row's leader index picks the leader row. Rows placed in those tables outlive the
 * test body, so the leader test empties them at its end.
 */
#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "data/DatabaseUser/LeaderData.h"
#include "data/DatabaseUser/UserTierData.h"
#include "data/PlayerRecordView.h"
#include "player/LeaderInfo.h"
#include "player/RaidRankInfo.h"

namespace {

TEST(RaidRankInfoTest, FillsFromOneRankingEntry) {
  RaidRankInfo info;
  EXPECT_TRUE(info.Set({{"userID", "u1"},
                        {"score", "123456789012345678901234567890"},
                        {"displayName", "조운"},
                        {"profileImagePath", "char_3_1_s"},
                        {"rank", "3"}}));
  EXPECT_EQ(info.rank, 3);
  EXPECT_EQ(info.score, "123456789012345678901234567890");
  // Score and rank may each arrive as a string or a number. The score is kept as text, so 77
  // becomes "77" and the thirty digits above survive whole.
  EXPECT_TRUE(info.Set({{"userID", "u2"},
                        {"score", 77},
                        {"displayName", "x"},
                        {"profileImagePath", "p"},
                        {"rank", 12}}));
  EXPECT_EQ(info.score, "77");
  EXPECT_EQ(info.rank, 12);
}

TEST(RaidRankInfoTest, AnEntryWithoutRankFailsAndChangesNothing) {
  test::Harness harness;
  RaidRankInfo info;
  // A value that neither entry carries, so a partial write by a failing Set would show.
  info.rank = 9;
  EXPECT_FALSE(info.Set(
      {{"userID", "u1"}, {"score", "1"}, {"displayName", "a"}, {"profileImagePath", "p"}}));
  EXPECT_FALSE(info.Set({{"userID", "u1"},
                         {"score", "1"},
                         {"displayName", "a"},
                         {"profileImagePath", "p"},
                         {"rank", "first"}}));
  EXPECT_EQ(info.rank, 9);
  EXPECT_TRUE(info.userID.empty());
}

class LeaderInfoTest : public playertest::RecordTest {};

TEST_F(LeaderInfoTest, LeaderAtThePlayersTier) {
  DatabaseUser::UserTierData tier;
  tier.idx = 4;
  tier.leader1_idx = 101;
  tier.leader2_idx = 201;
  tier.leader3_idx = 301;
  playertest::Put(DatabaseUser::UserTierData::UserTierDataMap,
                  DatabaseUser::UserTierData::UserTierDataList, tier, 4);
  DatabaseUser::LeaderData leader;
  leader.idx = 201;
  leader.attribute = 2;
  leader.character_img_name = "leader_cao_2";
  playertest::Put(DatabaseUser::LeaderData::LeaderDataMap, DatabaseUser::LeaderData::LeaderDataList,
                  leader, 201);
  InitSlot();
  UserInfoManager::user()->userTier = 4;
  // Tier row 4 gives cao its leader2_idx, 201, which finds the leader row added above.
  LeaderInfo cao(E_Leader::cao);
  ASSERT_NE(cao.data(), nullptr);
  EXPECT_EQ(cao.attribute(), E_Attribute::blue);
  EXPECT_EQ(cao.imgName(), "leader_cao_2");
  EXPECT_EQ(cao.nationality(), E_Nationality::we);
  // Nationality needs no leader row: neither 101 nor 301 is in the table.
  EXPECT_EQ(LeaderInfo(E_Leader::liu).nationality(), E_Nationality::chok);
  EXPECT_EQ(LeaderInfo(E_Leader::sun).nationality(), E_Nationality::oh);
  EXPECT_EQ(LeaderInfo(E_Leader::liu).data(), nullptr);  // row 101 missing
  // The tables read the same record: tier and the current troop's leader.
  UserInfoManager::inventory().troops[0].leader = static_cast<int>(E_Leader::sun);
  EXPECT_EQ(PlayerRecordView::Current().userTier(), 4);
  EXPECT_EQ(PlayerRecordView::Current().nowTroopLeader(), E_Leader::sun);
  DatabaseUser::UserTierData::UserTierDataMap.clear();
  DatabaseUser::UserTierData::UserTierDataList.clear();
  DatabaseUser::LeaderData::LeaderDataMap.clear();
  DatabaseUser::LeaderData::LeaderDataList.clear();
}

}  // namespace
