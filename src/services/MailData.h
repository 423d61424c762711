#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "services/MailResult.h"

// One mail wrapped as {"result": mail}. The mail screens read MailResult
// straight from the mail list; nothing builds or reads this form yet.
class MailData {
 public:
  MailResult result;

  // None when "result" is missing or is not a readable mail.
  static std::optional<MailData> FromJson(const nlohmann::json& data);
};
