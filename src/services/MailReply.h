#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/InventoryItemInfo.h"
#include "services/MailResult.h"

// Reading the mail box's replies. A reply that is not what the function
// answers is a failure with a message for the log; a single mail in a list
// that cannot be read is left out (and logged), so one bad mail does not
// hide the others.
class MailReply {
 public:
  // The mail list (fun_getUserMailBox): one map per mail, in order.
  static std::optional<std::vector<MailResult>> List(const nlohmann::json& reply,
                                                     std::string& error);
  // A single receipt (fun_receiveMailBox): true when its first map's
  // "result" reads "OK".
  static bool ReceivedOne(const nlohmann::json& reply);
  // A receive-all (fun_receiveAllMailBox): one stack per mail marked
  // received; empty when nothing was.
  static std::optional<std::vector<InventoryItemInfo>> ReceivedAll(const nlohmann::json& reply,
                                                                   std::string& error);
};
