/*
 * Measures the player's progress on a battle pass and pays out the steps it has reached. Both
 * claim methods follow the same path: CanClaim tests a step, Take flags it and collects its
 * reward, RewardGrant pays the collected list, and the result is added up for display. The flags
 * and the grant sit in one batch, and the change is reported only when something was taken.
 */
#include "player/BattlePassRules.h"

#include "data/DatabaseStore/BattlePassData.h"
#include "data/DatabaseStore/BattlePassRewardData.h"
#include "engine/Log.h"
#include "player/E_InventoryItemType.h"
#include "player/RecordChanges.h"
#include "player/RecordTables.h"
#include "player/UserInfoManager.h"
#include "player/RewardGrant.h"

using DatabaseStore::BattlePassData;
using DatabaseStore::BattlePassRewardData;

namespace {

void AddUpReward(std::vector<InventoryItemInfo>& items, const InventoryItemInfo& item) {
  for (InventoryItemInfo& held : items)
    if (held.idx == item.idx) {
      // Equal items share one entry: 100 and then 50 of the same idx come back as a single 150.
      held.count += item.count;
      return;
    }
  items.push_back(item);
}

}  // namespace

int BattlePassRules::Progress(const BattlePassData& pass) {
  const UserInfo::User* user = UserInfoManager::user();
  if (!user) return 0;
  switch (static_cast<UserInfo::Store::E_BattlePass>(pass.type)) {
    // The stage being played is not cleared yet, so a highest stage of 11 counts as 10.
    case UserInfo::Store::E_BattlePass::stage: return user->highestStage - 1;
    case UserInfo::Store::E_BattlePass::tier: return user->userTier;
    default: return user->nowLevel;
  }
}

int BattlePassRules::FamilyProgress(int tab) {
  // A throwaway pass is enough, since Progress reads nothing from it but the type.
  BattlePassData family;
  family.type = tab;
  return Progress(family);
}

std::vector<BattlePassRules::Step> BattlePassRules::Steps(int passIdx) {
  std::vector<Step> steps;
  for (const auto& step : BattlePassRewardData::BattlePassRewardDataList)
    if (step && step->pass_levelup_group_idx == passIdx) steps.push_back(step);
  return steps;
}

bool BattlePassRules::CanClaim(const BattlePassRewardData& step, bool isFree) {
  auto pass = RecordTables::BattlePass(step.pass_levelup_group_idx);
  if (!pass || !UserInfoManager::user()) return false;
  const UserInfo::Store& store = UserInfoManager::store();
  // Reaching the goal exactly is enough. Free and premium rewards of a step have separate received
  // flags, so taking one leaves the other open.
  if (Progress(*pass) < step.goal_count || store.IsReceived(step.idx, isFree)) return false;
  return isFree || store.IsPurchasedBattlePass(pass->idx);
}

bool BattlePassRules::Take(const BattlePassRewardData& step, bool isFree,
                           std::vector<InventoryItemInfo>& taken) {
  const std::optional<InventoryItemInfo>& reward = isFree ? step.free_reward : step.premium_reward;
  // Tested before the flag is set, so a step with a missing or unknown reward is not marked as
  // received with nothing paid.
  if (!reward || UserInfo::Inventory::GetItemType(reward->idx) == E_InventoryItemType::none) {
    engine::Log::Error("battle-pass step " + std::to_string(step.idx) + ": its " +
                       (isFree ? "free" : "premium") + " reward is no item; left unclaimed");
    return false;
  }
  UserInfoManager::store().SetReceived(step.idx, isFree);
  taken.push_back(*reward);
  return true;
}

std::vector<InventoryItemInfo> BattlePassRules::Claim(int stepIdx, bool isFree) {
  std::vector<InventoryItemInfo> granted;
  auto it = BattlePassRewardData::BattlePassRewardDataMap.find(stepIdx);
  if (it == BattlePassRewardData::BattlePassRewardDataMap.end() || !it->second) {
    engine::Log::Error("battle pass: no step " + std::to_string(stepIdx));
    return granted;
  }
  if (!CanClaim(*it->second, isFree)) return granted;
  RecordChanges::Batch oneSave;
  std::vector<InventoryItemInfo> taken;
  if (!Take(*it->second, isFree, taken)) return granted;
  // What is returned comes from the grant's own result rather than from the table's reward, so the
  // caller shows what the grant reported.
  for (const InventoryItemInfo& item : RewardGrant::Grant(taken, RewardGrant::kBattlePass))
    AddUpReward(granted, item);
  RecordChanges::ChangedNow(RecordChangeKind::quests);
  return granted;
}

std::vector<InventoryItemInfo> BattlePassRules::ClaimAll(int passIdx) {
  std::vector<InventoryItemInfo> granted;
  RecordChanges::Batch oneSave;
  std::vector<InventoryItemInfo> taken;
  for (const Step& step : Steps(passIdx)) {
    // The two sides are tested separately, so a player without the purchased pass still collects
    // the free rewards. Take flags each one at once, while the payment waits for the whole list.
    if (CanClaim(*step, true)) Take(*step, true, taken);
    if (CanClaim(*step, false)) Take(*step, false, taken);
  }
  // With nothing collected no flag was set either, so it leaves without granting or reporting a
  // change.
  if (taken.empty()) return granted;
  // Each stack as itself: a card's first copy becomes the card.
  for (const InventoryItemInfo& item : RewardGrant::Grant(taken, RewardGrant::kBattlePass))
    AddUpReward(granted, item);
  RecordChanges::ChangedNow(RecordChangeKind::quests);
  return granted;
}
