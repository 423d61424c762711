#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/SqlTransaction.h"

namespace backend {

// Coupons made by the administrator: a code, the rewards it grants (each
// delivered as one mail), an optional limit on the number of users and an
// optional expiry. A user can use each coupon once. The result of a use is
// the text id the client shows.
class Coupons {
 public:
  static constexpr int kDelivered = 99055;    // rewards sent as mail
  static constexpr int kUnknown = 99092;      // no coupon with that code
  static constexpr int kAlreadyUsed = 99093;  // this user used it before
  static constexpr int kExpired = 99094;
  static constexpr int kUsedUp = 99095;  // its limit of users is reached

  struct Definition {
    std::string code;
    nlohmann::json rewards;    // [{"item_id", "count"}], at least one
    nlohmann::json messages;   // the mails' message, in the form of LocalizedText
    std::int64_t maxUses = 0;  // 0: no limit
    std::int64_t expires = 0;  // 0: never
    std::int64_t mailDays = 30;
  };

  // Throws ALREADY_EXISTS when the code is taken.
  static void Create(SqlTransaction& tx, const Definition& coupon, std::int64_t now);
  static int Use(SqlTransaction& tx, const std::string& uid, int instance, const std::string& code,
                 std::int64_t now);
  static void Erase(SqlTransaction& tx, const std::string& uid);
};

}  // namespace backend
