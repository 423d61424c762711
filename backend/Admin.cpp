/*
 * Carries out the administrator's changes and listings on the back end's storage. Each method
 * first checks the arguments it has rules for, then does its work in a single Transact or Read
 * call, and hands results out through variables the lambda captures by reference. Checks that
 * depend on stored rows, such as whether a user exists, run inside that call, next to the change
 * they guard. The tables of other features are mostly reached through their own classes, while
 * notices and blocked users are written here in SQL.
 */
#include "backend/Admin.h"

#include <utility>

#include "backend/Accounts.h"
#include "backend/Logs.h"
#include "backend/MailBox.h"
#include "backend/RemoteConfig.h"
#include "backend/SaveSlots.h"
#include "backend/ServiceError.h"
#include "backend/StartCheck.h"
#include "backend/UtcTime.h"

namespace backend {

namespace {

// Milliseconds in a day, in 64 bits: the usual 30 days are 2592000000, already more than a signed
// 32-bit number holds.
constexpr std::int64_t kDayMillis = 24LL * 60 * 60 * 1000;
// The largest signed 32-bit value; CheckReward applies it to item ids as well as counts.
constexpr std::int64_t kMaxCount = 2147483647;

}  // namespace

Admin::Admin(Storage& storage, std::function<std::int64_t()> now)
    : storage_(storage), now_(std::move(now)) {}

// Shared by SendMail and CreateCoupon, so a mailed item and a coupon's reward obey the same
// limits.
void Admin::CheckReward(std::int64_t itemId, std::int64_t count) {
  if (itemId <= 0 || itemId > kMaxCount) {
    throw ServiceError::InvalidArgument("the item id must be a positive whole number");
  }
  if (count <= 0 || count > kMaxCount) {
    throw ServiceError::InvalidArgument("the count must be from 1 to 2147483647");
  }
}

std::int64_t Admin::SendMail(const std::string& uid, std::int64_t server, std::int64_t itemId,
                             std::int64_t count, const nlohmann::json& messages,
                             std::int64_t days) {
  CheckReward(itemId, count);
  if (days <= 0 || days > 3650) {
    throw ServiceError::InvalidArgument("the mail must last 1 to 3650 days");
  }
  std::int64_t id = 0;
  storage_.Transact([&](SqlTransaction& tx) {
    // Checked in the same transaction as the send, so the mail cannot go to a user erased between
    // the two steps.
    if (!Accounts::Exists(tx, uid)) throw ServiceError::NotFound("no user \"" + uid + "\"");
    // The clock is read once, so the mail ends exactly the given number of days after its start.
    std::int64_t now = now_();
    id = MailBox::Send(tx, uid, SaveSlots::InstanceOf(server), itemId, count, messages, now,
                       now + days * kDayMillis);
  });
  return id;
}

void Admin::CreateCoupon(const Coupons::Definition& coupon) {
  // size() counts bytes, so a code in a script of 3 bytes per character reaches the limit after 42
  // characters.
  if (coupon.code.empty() || coupon.code.size() > 128) {
    throw ServiceError::InvalidArgument("the coupon code must be 1 to 128 bytes");
  }
  if (!coupon.rewards.is_array() || coupon.rewards.empty()) {
    throw ServiceError::InvalidArgument("a coupon needs at least one reward");
  }
  for (const nlohmann::json& reward : coupon.rewards) {
    // at() and get() throw the JSON library's own exceptions, not ServiceError, when a field is
    // absent or is not a number.
    CheckReward(reward.at("item_id").get<std::int64_t>(), reward.at("count").get<std::int64_t>());
  }
  // Zero is accepted, and it is what the command line passes when no limit is given.
  if (coupon.maxUses < 0) throw ServiceError::InvalidArgument("the use limit must not be negative");
  if (coupon.mailDays <= 0 || coupon.mailDays > 3650) {
    throw ServiceError::InvalidArgument("the coupon's mail must last 1 to 3650 days");
  }
  storage_.Transact([&](SqlTransaction& tx) { Coupons::Create(tx, coupon, now_()); });
}

std::int64_t Admin::AddNotice(const std::string& country, const std::string& message,
                              std::int64_t starts, std::int64_t ends) {
  if (message.empty()) throw ServiceError::InvalidArgument("a notice needs a message");
  // A 0 stands for an open end, so the times are compared only when both are set. Equal times are
  // refused, since such a notice would last no time.
  if (starts != 0 && ends != 0 && ends <= starts) {
    throw ServiceError::InvalidArgument("a notice must end after it starts");
  }
  std::int64_t id = 0;
  storage_.Transact([&](SqlTransaction& tx) {
    // The insert runs through Query, not Execute, because RETURNING makes it yield a row; the
    // first column of that row is the new id.
    id = tx.Query(
               "INSERT INTO notices(country, message, starts, ends) VALUES(?, ?, ?, ?)"
               " RETURNING id",
               {country, message, starts, ends})
             .at(0)
             .at(0)
             .integer();
  });
  return id;
}

void Admin::RemoveNotice(std::int64_t id) {
  storage_.Transact([&](SqlTransaction& tx) {
    // Execute gives the number of rows it changed, so 0 means that no notice has this id.
    if (tx.Execute("DELETE FROM notices WHERE id = ?", {id}) == 0) {
      throw ServiceError::NotFound("no notice " + std::to_string(id));
    }
  });
}

nlohmann::json Admin::Notices() {
  nlohmann::json list = nlohmann::json::array();
  storage_.Read([&](SqlTransaction& tx) {
    for (const SqlRow& row :
         tx.Query("SELECT id, country, message, starts, ends FROM notices ORDER BY id")) {
      // A time of 0 is shown as an empty string; otherwise it would read as a date in 1970.
      list.push_back({{"id", row[0].integer()},
                      {"country", row[1].text()},
                      {"message", row[2].text()},
                      {"starts", row[3].integer() ? UtcIsoTime(row[3].integer()) : ""},
                      {"ends", row[4].integer() ? UtcIsoTime(row[4].integer()) : ""}});
    }
  });
  return list;
}

void Admin::SetMinimumVersion(const std::string& os, const std::string& version) {
  if (os.empty() || os.size() > 16)
    throw ServiceError::InvalidArgument("name the operating system");
  if (!StartCheck::IsVersion(version)) {
    throw ServiceError::InvalidArgument("the version must be numbers separated by dots");
  }
  storage_.Transact([&](SqlTransaction& tx) {
    // All systems share one setting, so it is read, changed and written back in one transaction.
    // Adding "ios" to {"android": "1.2"} keeps the android entry, and two commands at once cannot
    // drop each other's change.
    nlohmann::json minimums = StartCheck::Setting(tx, "minimum_versions");
    // Covers a setting that is not stored yet or holds another type; indexing an array by name
    // would throw.
    if (!minimums.is_object()) minimums = nlohmann::json::object();
    minimums[os] = version;
    StartCheck::SetSetting(tx, "minimum_versions", minimums);
  });
}

void Admin::SetMaintenance(bool active, const nlohmann::json& messages) {
  storage_.Transact([&](SqlTransaction& tx) {
    // Replaces the whole setting. Switching maintenance off with no messages therefore also drops
    // the texts given when it was switched on.
    StartCheck::SetSetting(tx, "maintenance", {{"active", active}, {"message", messages}});
  });
}

nlohmann::json Admin::StartCheckSettings() {
  nlohmann::json settings;
  storage_.Read([&](SqlTransaction& tx) {
    settings["maintenance"] = StartCheck::Setting(tx, "maintenance");
    settings["minimum_versions"] = StartCheck::Setting(tx, "minimum_versions");
    nlohmann::json blocked = nlohmann::json::array();
    for (const SqlRow& row : tx.Query("SELECT uid, reason FROM blocked_users ORDER BY uid")) {
      blocked.push_back({{"uid", row[0].text()}, {"reason", row[1].text()}});
    }
    settings["blocked"] = blocked;
  });
  return settings;
}

void Admin::BlockUser(const std::string& uid, const std::string& reason) {
  storage_.Transact([&](SqlTransaction& tx) {
    if (!Accounts::Exists(tx, uid)) throw ServiceError::NotFound("no user \"" + uid + "\"");
    // Blocking a user again replaces the reason but keeps the time of the first block.
    tx.Execute(
        "INSERT INTO blocked_users(uid, reason, created) VALUES(?, ?, ?)"
        " ON CONFLICT(uid) DO UPDATE SET reason = excluded.reason",
        {uid, reason, now_()});
  });
}

void Admin::UnblockUser(const std::string& uid) {
  storage_.Transact([&](SqlTransaction& tx) {
    // Looks for the row first, so that a mistyped user id is reported and does not pass as a
    // success.
    if (tx.Query("SELECT 1 FROM blocked_users WHERE uid = ?", {uid}).empty()) {
      throw ServiceError::NotFound("user \"" + uid + "\" is not blocked");
    }
    StartCheck::Erase(tx, uid);
  });
}

void Admin::SetConfig(const std::string& key, const std::string& value) {
  // Only the key is checked; an empty value is accepted and stored.
  if (key.empty() || key.size() > 128) {
    throw ServiceError::InvalidArgument("the configuration key must be 1 to 128 bytes");
  }
  storage_.Transact([&](SqlTransaction& tx) { RemoteConfig::Set(tx, key, value); });
}

void Admin::RemoveConfig(const std::string& key) {
  storage_.Transact([&](SqlTransaction& tx) {
    // Remove reports whether the key was there, which turns a mistyped key into an error.
    if (!RemoteConfig::Remove(tx, key)) {
      throw ServiceError::NotFound("no configuration key \"" + key + "\"");
    }
  });
}

nlohmann::json Admin::Config() {
  nlohmann::json values;
  storage_.Read([&](SqlTransaction& tx) { values = RemoteConfig::Values(tx); });
  return values;
}

nlohmann::json Admin::ListLogs(const std::string& kind, const std::string& day,
                               const std::string& uid, std::int64_t limit) {
  // Only the kind is checked here; day, uid and limit go on as given. AdminCommand::Run checks the
  // day and the limit before it calls.
  if (!Logs::IsKind(kind)) {
    throw ServiceError::InvalidArgument("the log kind is one of play, dia, pearl, scroll, chat");
  }
  nlohmann::json list;
  storage_.Read([&](SqlTransaction& tx) { list = Logs::List(tx, kind, day, uid, limit); });
  return list;
}

}  // namespace backend
