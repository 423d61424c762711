#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "backend/SqlTransaction.h"

struct sqlite3_stmt;

namespace backend {

class ChangeRecord;
class SqliteConnection;

// One transaction's statements on one connection. Given a change record,
// it also notes there every statement that changed something and the
// savepoints the work set, released or rolled back to, so the change can
// be written to the change log and run again; a change that is staged may
// not begin or end a transaction itself.
class SqliteTransaction : public SqlTransaction {
 public:
  explicit SqliteTransaction(SqliteConnection& connection, ChangeRecord* record = nullptr);

  std::int64_t Execute(const std::string& sql, const std::vector<SqlValue>& params) override;
  std::vector<SqlRow> Query(const std::string& sql, const std::vector<SqlValue>& params) override;

  // Runs the work between `begin` and COMMIT on the connection, rolling
  // back when it throws or the commit fails.
  static void Run(SqliteConnection& connection, const char* begin,
                  const std::function<void(SqlTransaction&)>& work);

 private:
  sqlite3_stmt* Start(const std::string& sql, const std::vector<SqlValue>& params);
  void Finish(sqlite3_stmt* statement, int code, const std::string& sql,
              const std::vector<SqlValue>& params);
  static SqlValue Column(sqlite3_stmt* statement, int i);
  static void Unbind(sqlite3_stmt* statement);

  SqliteConnection& connection_;
  ChangeRecord* record_;
};

}  // namespace backend
