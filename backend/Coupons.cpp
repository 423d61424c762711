/*
 * Stores coupons and turns a valid use into mails inside the transaction the caller passes in, so
 * the checks, the record of the use and the mails stand or fall together. Use reads what Create
 * stored, with rewards and messages kept as JSON text, and adds a coupon_uses row that a second
 * attempt by the same user finds. Erase removes those rows for one user.
 */
#include "backend/Coupons.h"

#include "backend/MailBox.h"
#include "backend/ServiceError.h"

namespace backend {

namespace {

constexpr std::size_t kMaxCodeBytes = 128;
constexpr std::int64_t kDayMillis = 24LL * 60 * 60 * 1000;

}  // namespace

void Coupons::Create(SqlTransaction& tx, const Definition& coupon, std::int64_t now) {
  if (!tx.Query("SELECT 1 FROM coupons WHERE code = ?", {coupon.code}).empty()) {
    throw ServiceError::AlreadyExists("a coupon with the code \"" + coupon.code + "\" exists");
  }
  tx.Execute(
      "INSERT INTO coupons(code, rewards, message, max_uses, uses, expires, mail_days, created)"
      " VALUES(?, ?, ?, ?, 0, ?, ?, ?)",
      {coupon.code, coupon.rewards.dump(), coupon.messages.dump(), coupon.maxUses, coupon.expires,
       coupon.mailDays, now});
}

int Coupons::Use(SqlTransaction& tx, const std::string& uid, int instance, const std::string& code,
                 std::int64_t now) {
  if (code.empty() || code.size() > kMaxCodeBytes) return kUnknown;
  std::vector<SqlRow> rows = tx.Query(
      "SELECT rewards, message, max_uses, uses, expires, mail_days FROM coupons WHERE code = ?",
      {code});
  if (rows.empty()) return kUnknown;
  const SqlRow& coupon = rows[0];
  // Checked before the expiry and the limit, so a user who had the rewards is told so even after
  // the coupon has run out.
  if (!tx.Query("SELECT 1 FROM coupon_uses WHERE code = ? AND uid = ?", {code, uid}).empty()) {
    return kAlreadyUsed;
  }
  std::int64_t expires = coupon[4].integer();
  if (expires != 0 && expires <= now) return kExpired;
  std::int64_t maxUses = coupon[2].integer();
  // With a limit of 100, a count of 99 still passes and becomes 100 below; the next user is
  // refused.
  if (maxUses != 0 && coupon[3].integer() >= maxUses) return kUsedUp;

  tx.Execute("INSERT INTO coupon_uses(code, uid, used) VALUES(?, ?, ?)", {code, uid, now});
  tx.Execute("UPDATE coupons SET uses = uses + 1 WHERE code = ?", {code});
  nlohmann::json messages = nlohmann::json::parse(coupon[1].text());
  // In milliseconds like `now`: 30 mail days add 2,592,000,000.
  std::int64_t mailExpires = now + coupon[5].integer() * kDayMillis;
  for (const nlohmann::json& reward : nlohmann::json::parse(coupon[0].text())) {
    MailBox::Send(tx, uid, instance, reward.at("item_id").get<std::int64_t>(),
                  reward.at("count").get<std::int64_t>(), messages, now, mailExpires);
  }
  return kDelivered;
}

// The coupon's own count stays as it was, so erasing a user frees no place under its limit.
void Coupons::Erase(SqlTransaction& tx, const std::string& uid) {
  tx.Execute("DELETE FROM coupon_uses WHERE uid = ?", {uid});
}

}  // namespace backend
