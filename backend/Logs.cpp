/*
 * Validates log records, stores them as JSON text in the table log_records and reads them back.
 * Append checks the kind and the content before it inserts; List and Erase work on the stored rows
 * alone. The methods share no state and run within the caller's transaction, and the caller also
 * brings the arrival time and the id.
 */
#include "backend/Logs.h"

#include "backend/Arguments.h"
#include "backend/Crypto.h"
#include "backend/ServiceError.h"
#include "backend/UtcTime.h"

namespace backend {

namespace {

constexpr std::size_t kMaxRecordBytes = 64 * 1024;
const char* const kKinds[] = {"play", "dia", "pearl", "scroll", "chat"};

}  // namespace

bool Logs::IsKind(const std::string& kind) {
  for (const char* known : kKinds) {
    if (kind == known) return true;
  }
  return false;
}

void Logs::Check(const std::string& uid, const std::string& kind, const nlohmann::json& record) {
  Arguments args(record, kind + " log record");
  // The limit applies to the compact dump, not to the text as sent: 65536 bytes pass, 65537 do
  // not.
  if (record.dump().size() > kMaxRecordBytes) {
    throw ServiceError::InvalidArgument(kind + " log record: larger than 64 KiB");
  }
  // A record without a "user_id" passes; the uid column names its owner all the same.
  if (std::optional<std::string> owner = args.OptionalText("user_id", 128);
      owner && *owner != uid) {
    throw ServiceError::PermissionDenied(kind + " log record: \"user_id\" is another user's");
  }
  args.OptionalInteger("server", INT32_MIN, INT32_MAX);
  args.OptionalText("create_date", 64);
  if (kind == "play") {
    args.Integer("battle_type", 1, 5);
    args.Integer("is_win", 0, 1);
  } else if (kind == "chat") {
    args.Integer("type", 1, 2);
    args.Text("msg", 4096);
  } else {
    // Left are dia, pearl and scroll, as Append has refused unknown kinds before this check.
    args.Integer("type", 1, 2);
    args.Integer("type_id", 0, 1000);
    args.Decimal("count");
    if (!record["count"].is_string()) {
      throw ServiceError::InvalidArgument(kind + " log record: \"count\" must be decimal text");
    }
  }
}

std::string Logs::NewId() {
  return Crypto::RandomHex(10);
}

nlohmann::json Logs::Append(SqlTransaction& tx, const std::string& uid, const std::string& kind,
                            const nlohmann::json& record, std::int64_t now,
                            const std::string& id) {
  if (!IsKind(kind)) throw ServiceError::NotFound("no log kind \"" + kind + "\"");
  Check(uid, kind, record);
  std::string collection = "log_" + kind;
  // The day and a sent "create_date" come from the server's clock at
  // arrival: a device's clock is the player's to set, and the two must never
  // disagree about the day (a record sent just before midnight arrives after
  // it). A record sent without one is stored without one.
  std::string day = kind + "_" + UtcDayStamp(now);
  nlohmann::json stored = record;
  if (stored.contains("create_date")) stored["create_date"] = UtcIsoTime(now);
  tx.Execute(
      "INSERT INTO log_records(collection, document, day_collection, doc_id, uid, data, created)"
      " VALUES(?, ?, ?, ?, ?, ?, ?)",
      {collection, collection, day, id, uid, stored.dump(), now});
  // Collection and document share one name, so a play record's path is
  // log_play/log_play/play_yyyyMMdd/ followed by the id.
  return {{"path", collection + "/" + collection + "/" + day + "/" + id}, {"id", id}};
}

nlohmann::json Logs::List(SqlTransaction& tx, const std::string& kind, const std::string& day,
                          const std::string& uid, std::int64_t limit) {
  // The day is bound twice: bare, where an empty one turns the filter off, and with the kind in
  // front, as Append stores it. Rows are ordered by the table's own id column, since doc_id is
  // random.
  std::vector<SqlRow> rows = tx.Query(
      "SELECT collection, document, day_collection, doc_id, uid, data, created FROM log_records"
      " WHERE collection = ? AND (? = '' OR day_collection = ?) AND (? = '' OR uid = ?)"
      " ORDER BY id LIMIT ?",
      {"log_" + kind, day, kind + "_" + day, uid, uid, limit});
  nlohmann::json list = nlohmann::json::array();
  for (const SqlRow& row : rows) {
    list.push_back(
        {{"path", row[0].text() + "/" + row[1].text() + "/" + row[2].text() + "/" + row[3].text()},
         {"user_id", row[4].text()},
         {"created", UtcIsoTime(row[6].integer())},
         {"data", nlohmann::json::parse(row[5].text())}});
  }
  return list;
}

void Logs::Erase(SqlTransaction& tx, const std::string& uid) {
  // No kind is given, so the user's records of all kinds go at once.
  tx.Execute("DELETE FROM log_records WHERE uid = ?", {uid});
}

}  // namespace backend
