#pragma once

#include <vector>

#include "core/InventoryItemInfo.h"

// Puts what the mail box received into the player record through the one
// grant: the record is saved at once, in one write, so a mail the back end
// has marked received cannot be lost to a crash before the delayed save.
// A single receipt logs only its diamonds; a receive-all logs diamonds,
// pearls and scrolls.
class MailGrant {
 public:
  // An id of a kind the inventory holds; cards need their table row.
  static bool IsKnownItem(int itemIdx);
  // One mail. False when it was skipped.
  static bool GrantOne(const InventoryItemInfo& item);
  // Everything a receive-all listed, in order; returns the stacks granted.
  static std::vector<InventoryItemInfo> GrantAll(const std::vector<InventoryItemInfo>& items);
};
