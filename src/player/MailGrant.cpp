/*
 * Hands mail items to RewardGrant, with kOneMail for a single mail and kMail for a list, and reads
 * an empty result as a skipped mail.
 */
#include "player/MailGrant.h"

#include "player/RewardGrant.h"

bool MailGrant::IsKnownItem(int itemIdx) {
  return RewardGrant::IsKnownItem(itemIdx);
}

bool MailGrant::GrantOne(const InventoryItemInfo& item) {
  return !RewardGrant::Grant({item}, RewardGrant::kOneMail).empty();
}

std::vector<InventoryItemInfo> MailGrant::GrantAll(const std::vector<InventoryItemInfo>& items) {
  return RewardGrant::Grant(items, RewardGrant::kMail);
}
