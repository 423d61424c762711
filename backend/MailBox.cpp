/*
 * Keeps mail as rows whose received column stays NULL while the mail is open, and runs its SQL in
 * the caller's transaction, so receiving a mail can be joined with other writes. Listing and both
 * ways of receiving share one rule: a mail is open when it is not received and expires is still
 * later than now. Times are in milliseconds.
 */
#include "backend/MailBox.h"

#include <algorithm>

#include "backend/LocalizedText.h"

namespace backend {

std::int64_t MailBox::Send(SqlTransaction& tx, const std::string& uid, int instance,
                           std::int64_t itemId, std::int64_t count, const nlohmann::json& messages,
                           std::int64_t now, std::int64_t expires) {
  // The row starts with received NULL, which makes it open; RETURNING hands back its id, the
  // number List later sends as idx.
  std::vector<SqlRow> rows = tx.Query(
      "INSERT INTO mail(uid, instance, item_id, count, message, created, expires, received)"
      " VALUES(?, ?, ?, ?, ?, ?, ?, NULL) RETURNING id",
      {uid, instance, itemId, count, messages.dump(), now, expires});
  return rows.at(0).at(0).integer();
}

nlohmann::json MailBox::List(SqlTransaction& tx, const std::string& uid, int instance,
                             const std::string& country, std::int64_t now) {
  std::vector<SqlRow> rows = tx.Query(
      "SELECT id, item_id, count, message, expires FROM mail WHERE uid = ? AND instance = ?"
      " AND received IS NULL AND expires > ? ORDER BY id",
      {uid, instance, now});
  nlohmann::json list = nlohmann::json::array();
  for (const SqlRow& row : rows) {
    // With expires 61500 and now 60000 the remaining time is 1500 / 1000.0 = 1.5 seconds. The
    // query has dropped expired rows, so it is above zero.
    list.push_back({{"idx", std::to_string(row[0].integer())},
                    {"item_id", row[1].integer()},
                    {"count", row[2].integer()},
                    {"message", LocalizedText::Pick(nlohmann::json::parse(row[3].text()), country)},
                    {"remaining_time", static_cast<double>(row[4].integer() - now) / 1000.0}});
  }
  return list;
}

std::string MailBox::ReceiveOne(SqlTransaction& tx, const std::string& uid, int instance,
                                std::int64_t id, std::int64_t now) {
  std::vector<SqlRow> rows =
      tx.Query("SELECT received, expires FROM mail WHERE id = ? AND uid = ? AND instance = ?",
               {id, uid, instance});
  if (rows.empty()) return "NOT_FOUND";
  // Checked before the expiry, so a mail that was received and has since run out still answers
  // ALREADY_RECEIVED.
  if (!rows[0][0].isNull()) return "ALREADY_RECEIVED";
  if (rows[0][1].integer() <= now) return "EXPIRED";
  tx.Execute("UPDATE mail SET received = ? WHERE id = ?", {now, id});
  return "OK";
}

nlohmann::json MailBox::ReceiveAll(SqlTransaction& tx, const std::string& uid, int instance,
                                   std::int64_t now) {
  std::vector<SqlRow> rows = tx.Query(
      "UPDATE mail SET received = ? WHERE uid = ? AND instance = ? AND received IS NULL"
      " AND expires > ? RETURNING id, item_id, count",
      {now, uid, instance, now});
  // SQLite promises no order for RETURNING rows, so they are put in id order, as in List.
  std::sort(rows.begin(), rows.end(),
            [](const SqlRow& a, const SqlRow& b) { return a[0].integer() < b[0].integer(); });
  nlohmann::json list = nlohmann::json::array();
  for (const SqlRow& row : rows) {
    list.push_back({{"item_id", row[1].integer()}, {"count", row[2].integer()}});
  }
  return list;
}

void MailBox::Erase(SqlTransaction& tx, const std::string& uid) {
  tx.Execute("DELETE FROM mail WHERE uid = ?", {uid});
}

}  // namespace backend
