#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// One mail of the mail-list reply: the mail's id, the item stack it holds
// (item_id is the inventory item number), its message and the seconds it
// has left, as the back end sent them.
class MailResult {
 public:
  std::string idx;
  int item_id = 0;
  int count = 0;
  std::string message;
  float remaining_time = 0;

  // Every value is read through its text form. None when a key is missing
  // or a number does not parse.
  static std::optional<MailResult> FromJson(const nlohmann::json& mail);
};
