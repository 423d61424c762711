#include "backend/SqliteConnection.h"

#include <sqlite3.h>

#include <mutex>
#include <stdexcept>

namespace backend {

namespace {

std::runtime_error OpenFailure(sqlite3* db, const std::string& what) {
  return std::runtime_error("storage: " + what + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}

}  // namespace

SqliteConnection::SqliteConnection(const std::string& path, Mode mode) {
  // SQLite's allocation counters take one lock for the whole process on
  // every allocation; nothing here reads them. Refused (harmlessly) once
  // SQLite has started.
  static std::once_flag configured;
  std::call_once(configured, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    std::runtime_error error = OpenFailure(db_, "opening " + path);
    sqlite3_close(db_);
    db_ = nullptr;
    throw error;
  }
  try {
    // Another process (the admin commands) may hold the write lock for a moment.
    sqlite3_busy_timeout(db_, 5000);
    if (mode == Mode::kWriter) {
      ExecPlain("PRAGMA journal_mode=WAL");
      // With the write-ahead log, NORMAL keeps every committed transaction
      // through a crash of the process; only a power cut may lose the last few.
      ExecPlain("PRAGMA synchronous=NORMAL");
    } else if (mode == Mode::kReader) {
      ExecPlain("PRAGMA query_only=1");
    }
  } catch (...) {
    sqlite3_close(db_);
    db_ = nullptr;
    throw;
  }
}

SqliteConnection::~SqliteConnection() {
  for (auto& entry : statements_) sqlite3_finalize(entry.second);
  sqlite3_close(db_);
}

void SqliteConnection::ExecPlain(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    std::string text = message ? message : "unknown error";
    sqlite3_free(message);
    throw std::runtime_error("storage: " + std::string(sql) + ": " + text);
  }
}

sqlite3_stmt* SqliteConnection::Prepare(const std::string& sql) {
  auto found = statements_.find(sql);
  if (found != statements_.end()) return found->second;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                         &statement, nullptr) != SQLITE_OK) {
    throw OpenFailure(db_, "preparing " + sql);
  }
  statements_.emplace(sql, statement);
  return statement;
}

bool SqliteConnection::Step(const std::string& sql) {
  sqlite3_stmt* statement = Prepare(sql);
  int code;
  while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
  }
  sqlite3_reset(statement);
  return code == SQLITE_DONE;
}

}  // namespace backend
