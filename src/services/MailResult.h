#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "data/E_InventoryItem.h"

// One mail of the mail-list reply: the mail's id, the item stack it holds,
// its message and the seconds it has left, as the back end sent them.
class MailResult {
 public:
  std::string idx;
  E_InventoryItem item_id = E_InventoryItem::NONE;
  int count = 0;
  std::string message;
  float remaining_time = 0;

  // Every value is read through its text form. None when a key is missing
  // or a number does not parse.
  static std::optional<MailResult> FromJson(const nlohmann::json& mail);
};
