#pragma once

#include <optional>
#include <string>

#include "core/BigInteger.h"

// One item stack: an item id and an amount. The form of every reward, drop,
// package content and mail item, and of the item cells of the data tables.
// Its text form is the id and the amount joined by a colon ("101:5000").
class InventoryItemInfo {
 public:
  int idx = 0;
  BigInteger count;

  InventoryItemInfo() = default;
  InventoryItemInfo(int idx, BigInteger count) : idx(idx), count(std::move(count)) {}

  // Empty for an empty text or one without a colon. Both pieces must be
  // 32-bit integers (blanks and a sign allowed); pieces after the second are
  // ignored. Throws std::invalid_argument naming the piece that is not one.
  static std::optional<InventoryItemInfo> Parse(const std::string& text);

  std::string ToString() const;

  friend bool operator==(const InventoryItemInfo&, const InventoryItemInfo&) = default;
};
