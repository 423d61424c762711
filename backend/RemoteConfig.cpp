/*
 * Reads and writes the configuration table in the caller's transaction. Set inserts or overwrites
 * in one statement, so it needs no lookup first, and Remove tells from the number of deleted rows
 * whether the key existed.
 */
#include "backend/RemoteConfig.h"

namespace backend {

nlohmann::json RemoteConfig::Values(SqlTransaction& tx) {
  nlohmann::json values = nlohmann::json::object();
  for (const SqlRow& row : tx.Query("SELECT key, value FROM remote_config ORDER BY key")) {
    values[row[0].text()] = row[1].text();
  }
  return values;
}

void RemoteConfig::Set(SqlTransaction& tx, const std::string& key, const std::string& value) {
  tx.Execute(
      "INSERT INTO remote_config(key, value) VALUES(?, ?)"
      " ON CONFLICT(key) DO UPDATE SET value = excluded.value",
      {key, value});
}

bool RemoteConfig::Remove(SqlTransaction& tx, const std::string& key) {
  return tx.Execute("DELETE FROM remote_config WHERE key = ?", {key}) > 0;
}

}  // namespace backend
