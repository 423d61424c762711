#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/Coupons.h"
#include "backend/Storage.h"

namespace backend {

// What the administrator changes: mail to a player, coupons, start-check
// notices, minimum versions, maintenance, blocked users and the remote
// configuration; and the logs to read. Works on the storage directly, so
// the commands can run beside a serving process on the same file: the
// service reads these settings afresh on every request. Refusals throw
// ServiceError.
class Admin {
 public:
  Admin(Storage& storage, std::function<std::int64_t()> now);

  // Mail to an existing user in the slot's instance; returns the mail id.
  std::int64_t SendMail(const std::string& uid, std::int64_t server, std::int64_t itemId,
                        std::int64_t count, const nlohmann::json& messages, std::int64_t days);
  void CreateCoupon(const Coupons::Definition& coupon);
  // A notice for one language ("" for all) shown between the two times
  // (0 for open ends); returns its id.
  std::int64_t AddNotice(const std::string& country, const std::string& message,
                         std::int64_t starts, std::int64_t ends);
  void RemoveNotice(std::int64_t id);
  // [{"id", "country", "message", "starts", "ends"}]
  nlohmann::json Notices();
  void SetMinimumVersion(const std::string& os, const std::string& version);
  void SetMaintenance(bool active, const nlohmann::json& messages);
  // {"maintenance": ..., "minimum_versions": ..., "blocked": [...]}
  nlohmann::json StartCheckSettings();
  void BlockUser(const std::string& uid, const std::string& reason);
  void UnblockUser(const std::string& uid);
  void SetConfig(const std::string& key, const std::string& value);
  void RemoveConfig(const std::string& key);
  nlohmann::json Config();
  nlohmann::json ListLogs(const std::string& kind, const std::string& day, const std::string& uid,
                          std::int64_t limit);

 private:
  static void CheckReward(std::int64_t itemId, std::int64_t count);

  Storage& storage_;
  std::function<std::int64_t()> now_;
};

}  // namespace backend
