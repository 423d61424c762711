#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/BigInteger.h"
#include "data/E_InventoryItem.h"

// One mail of the mail-list reply: the mail's id, the item stack it holds,
// its message and the seconds it has left, as the back end sent them.
class MailResult {
 public:
  std::string idx;
  E_InventoryItem item_id = E_InventoryItem::NONE;
  // Any size: the back end may hold counts beyond 32 bits.
  BigInteger count;
  std::string message;
  float remaining_time = 0;

  // Every value is read through its text form. None when a key is missing
  // or a number does not parse (the count as a whole number of any size).
  static std::optional<MailResult> FromJson(const nlohmann::json& mail);
};
