/*
 * Pays the stacks of the player's tier row and decides, from the date and tier level of the last
 * claim, whether another is due. ClaimedToday is the shared test: IsClaimable negates it, Claim
 * refuses on it and CanEnterTierBattle returns it unchanged.
 */
#include "player/TierReward.h"

#include <nlohmann/json.hpp>

#include "core/KoreanCalendar.h"
#include "data/DatabaseUser/UserTierData.h"
#include "engine/Log.h"
#include "player/E_Quest.h"
#include "player/LimitationManager.h"
#include "player/NeighbourServices.h"
#include "player/UserInfoManager.h"
#include "player/RewardGrant.h"

std::vector<InventoryItemInfo> TierReward::DailyReward(const DatabaseUser::UserTierData& row) {
  std::vector<InventoryItemInfo> stacks;
  // The limit counts positions, not stacks: a null among the first two entries is not made up for
  // by the third.
  for (size_t i = 0; i < row.tier_reward.size() && i < kDailyStacks; ++i)
    if (row.tier_reward[i]) stacks.push_back(*row.tier_reward[i]);
  return stacks;
}

bool TierReward::ClaimedToday(const DateTime& now) {
  const UserInfo::User* user = UserInfoManager::user();
  // A stored level of 5 covers tier 5 for the day; after a promotion to 6 the test 5 >= 6 fails
  // and the reward is due again.
  return user && user->lastRewardedTierLevel >= user->userTier &&
         KoreanCalendar::IsSameDayInKorea(user->lastRewardedTierDate, now);
}

bool TierReward::IsClaimable(const DateTime& now) {
  LimitationManager* limits = LimitationManager::Instance();
  return limits && limits->tierRewardOrBattle && UserInfoManager::user() && !ClaimedToday(now);
}

std::vector<InventoryItemInfo> TierReward::Claim(const DateTime& now) {
  UserInfo::User* user = UserInfoManager::user();
  if (!user || ClaimedToday(now)) return {};
  auto row = user->nowTierData();
  if (!row) return {};
  std::vector<InventoryItemInfo> stacks = DailyReward(*row);
  // The claim first: a pearl grant saves at once and must carry it.
  user->lastRewardedTierDate = now;
  user->lastRewardedTierLevel = row->idx;
  RewardGrant::Grant(stacks, RewardGrant::kTierReward);
  NeighbourServices::quests().SetQuestData(E_Quest::receiveTierReward, 1);
  return stacks;
}

bool TierReward::CanEnterTierBattle(const DateTime& now) {
  return ClaimedToday(now);
}
