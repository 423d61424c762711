#pragma once

#include <vector>

#include "core/DateTime.h"
#include "core/InventoryItemInfo.h"

namespace DatabaseUser {
class UserTierData;
}

// The daily tier reward of the profile and the door to the tier battle it
// opens. It can be claimed once per Korean day, and again at once after a
// promotion. A claim writes its date and tier first, so the immediate save
// its pearls cause already holds it; it grants exactly the stacks it
// returns for showing.
class TierReward {
 public:
  static constexpr int kDailyStacks = 2;
  static constexpr int kPearl = 117;
  static constexpr int kScroll = 121;

  // The stacks of the daily reward: the first two of the row's list (fewer
  // when the list is shorter; missing entries are skipped).
  static std::vector<InventoryItemInfo> DailyReward(const DatabaseUser::UserTierData& row);
  // Claimable now: the feature is open and the tier is new since the last
  // claim or the last claim was on another Korean day.
  static bool IsClaimable(const DateTime& now);
  // Pays today's reward and returns what it paid; empty (nothing changed)
  // when already claimed today for this tier or the tier row is missing.
  static std::vector<InventoryItemInfo> Claim(const DateTime& now);
  // After today's claim of the current tier.
  static bool CanEnterTierBattle(const DateTime& now);

 private:
  static bool ClaimedToday(const DateTime& now);
};
