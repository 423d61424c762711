#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/SqlTransaction.h"

namespace backend {

// The append-only log collections. A record of kind k (play, dia, pearl,
// scroll, chat) becomes a new document with a generated id in the day
// collection k + "_" + the UTC date (yyyyMMdd) of its arrival, which lies in
// the document "log_" + k of the collection "log_" + k; a "create_date" it
// carries is set to that same arrival time. Records are checked for the keys of their
// kind; a "user_id" must be the sender's own.
class Logs {
 public:
  static bool IsKind(const std::string& kind);
  // A new record's id, drawn before its change is queued (no change touches
  // the crypto library on the committing thread).
  static std::string NewId();
  // Appends the record under the id; returns {"path": collection/document/day/id, "id"}.
  static nlohmann::json Append(SqlTransaction& tx, const std::string& uid, const std::string& kind,
                               const nlohmann::json& record, std::int64_t now,
                               const std::string& id);
  // The records of a kind, oldest first, optionally of one day (yyyyMMdd)
  // and one user: [{"path", "user_id", "created", "data"}].
  static nlohmann::json List(SqlTransaction& tx, const std::string& kind, const std::string& day,
                             const std::string& uid, std::int64_t limit);
  static void Erase(SqlTransaction& tx, const std::string& uid);

 private:
  static void Check(const std::string& uid, const std::string& kind, const nlohmann::json& record);
};

}  // namespace backend
