#pragma once

#include <string>
#include <vector>

#include "core/InventoryItemInfo.h"

// Puts what the mail box received into the player record: each stack goes
// into the inventory, the gains of diamonds, pearls and scrolls are logged,
// and the record is saved at once, so a mail the back end has marked
// received cannot be lost to a crash before the delayed save. A stack whose
// item the game does not know, or whose count is not positive, is skipped
// and logged.
class MailGrant {
 public:
  // Sources of a mail gain in the economy logs.
  static constexpr int kDiaSource = 10;
  static constexpr int kPearlSource = 5;
  static constexpr int kScrollSource = 4;

  // An id of a kind the inventory holds; cards need their table row.
  static bool IsKnownItem(int itemIdx);
  // One mail: only diamonds are logged. False when it was skipped.
  static bool GrantOne(const InventoryItemInfo& item);
  // Everything a receive-all listed, in order; returns the stacks granted.
  static std::vector<InventoryItemInfo> GrantAll(const std::vector<InventoryItemInfo>& items);

 private:
  static bool Grant(const InventoryItemInfo& item);
};
