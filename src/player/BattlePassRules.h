#pragma once

#include <memory>
#include <vector>

#include "core/InventoryItemInfo.h"

namespace DatabaseStore {
class BattlePassData;
class BattlePassRewardData;
}  // namespace DatabaseStore

// The rules of the battle-pass ladders: what a pass counts, which rewards
// can be taken, and taking them. A claim sets its flag, grants the reward
// as the item it is and saves at once, as one change; claiming all grants
// every reward as itself (equal items added up).
class BattlePassRules {
 public:
  using Step = std::shared_ptr<DatabaseStore::BattlePassRewardData>;

  // The player's value a pass compares with its goals: stages cleared,
  // tier, or (any other kind) level.
  static int Progress(const DatabaseStore::BattlePassData& pass);
  // The value shown for a family tab (2 stages, 3 tier, else level).
  static int FamilyProgress(int tab);
  // The steps of a pass in table order.
  static std::vector<Step> Steps(int passIdx);
  static bool CanClaim(const DatabaseStore::BattlePassRewardData& step, bool isFree);
  // Takes one reward; empty when it cannot be taken (nothing changes).
  static std::vector<InventoryItemInfo> Claim(int stepIdx, bool isFree);
  // Takes every reward of the pass that can be taken; empty when none.
  static std::vector<InventoryItemInfo> ClaimAll(int passIdx);

 private:
  // Flags the reward received and adds it to what the claim grants; false
  // (nothing changes) for an item the record cannot hold.
  static bool Take(const DatabaseStore::BattlePassRewardData& step, bool isFree,
                   std::vector<InventoryItemInfo>& taken);
};
