#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/SqlTransaction.h"

namespace backend {

// Mail: one item stack per mail with a message in several languages and a
// time limit, kept per user and database instance. A mail can be received
// once; expired mail is neither listed nor received.
class MailBox {
 public:
  // `messages` in the form of LocalizedText.
  static std::int64_t Send(SqlTransaction& tx, const std::string& uid, int instance,
                           std::int64_t itemId, std::int64_t count, const nlohmann::json& messages,
                           std::int64_t now, std::int64_t expires);
  // The open mail, oldest first: [{"idx", "item_id", "count", "message",
  // "remaining_time"}] with the message in the asked language and the
  // remaining time in seconds.
  static nlohmann::json List(SqlTransaction& tx, const std::string& uid, int instance,
                             const std::string& country, std::int64_t now);
  // "OK", or why not: "NOT_FOUND", "ALREADY_RECEIVED", "EXPIRED".
  static std::string ReceiveOne(SqlTransaction& tx, const std::string& uid, int instance,
                                std::int64_t id, std::int64_t now);
  // Marks all open mail received: [{"item_id", "count"}], empty when none.
  static nlohmann::json ReceiveAll(SqlTransaction& tx, const std::string& uid, int instance,
                                   std::int64_t now);
  static void Erase(SqlTransaction& tx, const std::string& uid);
};

}  // namespace backend
