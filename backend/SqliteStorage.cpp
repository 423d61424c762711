#include "backend/SqliteStorage.h"

#include <sqlite3.h>

#include <stdexcept>

namespace backend {

namespace {

// The tables of the back end. Run on every open; each statement leaves an
// existing table as it is.
const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS users(uid TEXT PRIMARY KEY, anonymous INTEGER NOT NULL,"
    " player_id TEXT UNIQUE, created INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS sessions(token_hash TEXT PRIMARY KEY, uid TEXT NOT NULL,"
    " created INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS sessions_by_uid ON sessions(uid)",
    "CREATE TABLE IF NOT EXISTS user_profiles(uid TEXT PRIMARY KEY, display_name TEXT NOT NULL,"
    " updated INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS provider_accounts(player_id TEXT PRIMARY KEY,"
    " secret_hash TEXT NOT NULL, created INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS db_values(instance INTEGER NOT NULL, root TEXT NOT NULL,"
    " uid TEXT NOT NULL, value TEXT NOT NULL, updated INTEGER NOT NULL,"
    " PRIMARY KEY(instance, root, uid))",
    "CREATE INDEX IF NOT EXISTS db_values_by_uid ON db_values(uid)",
    "CREATE TABLE IF NOT EXISTS nicknames(instance INTEGER NOT NULL, name_key TEXT NOT NULL,"
    " name TEXT NOT NULL, uid TEXT NOT NULL, PRIMARY KEY(instance, name_key),"
    " UNIQUE(instance, uid))",
    "CREATE TABLE IF NOT EXISTS mail(id INTEGER PRIMARY KEY AUTOINCREMENT, uid TEXT NOT NULL,"
    " instance INTEGER NOT NULL, item_id INTEGER NOT NULL, count INTEGER NOT NULL,"
    " message TEXT NOT NULL, created INTEGER NOT NULL, expires INTEGER NOT NULL,"
    " received INTEGER)",
    "CREATE INDEX IF NOT EXISTS mail_by_uid ON mail(uid, instance)",
    "CREATE TABLE IF NOT EXISTS rankings(board TEXT NOT NULL, instance INTEGER NOT NULL,"
    " uid TEXT NOT NULL, score TEXT NOT NULL, reached INTEGER NOT NULL,"
    " display_name TEXT NOT NULL, profile_image_path TEXT NOT NULL, info TEXT NOT NULL,"
    " PRIMARY KEY(board, instance, uid))",
    "CREATE INDEX IF NOT EXISTS rankings_by_uid ON rankings(uid)",
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS notices(id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " country TEXT NOT NULL, message TEXT NOT NULL, starts INTEGER NOT NULL,"
    " ends INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS blocked_users(uid TEXT PRIMARY KEY, reason TEXT NOT NULL,"
    " created INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS coupons(code TEXT PRIMARY KEY, rewards TEXT NOT NULL,"
    " message TEXT NOT NULL, max_uses INTEGER NOT NULL, uses INTEGER NOT NULL,"
    " expires INTEGER NOT NULL, mail_days INTEGER NOT NULL, created INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS coupon_uses(code TEXT NOT NULL, uid TEXT NOT NULL,"
    " used INTEGER NOT NULL, PRIMARY KEY(code, uid))",
    "CREATE INDEX IF NOT EXISTS coupon_uses_by_uid ON coupon_uses(uid)",
    "CREATE TABLE IF NOT EXISTS log_records(id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " collection TEXT NOT NULL, document TEXT NOT NULL, day_collection TEXT NOT NULL,"
    " doc_id TEXT NOT NULL UNIQUE, uid TEXT NOT NULL, data TEXT NOT NULL,"
    " created INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS log_records_by_day ON log_records(collection, day_collection)",
    "CREATE INDEX IF NOT EXISTS log_records_by_uid ON log_records(uid)",
    "CREATE TABLE IF NOT EXISTS analytics_events(id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " uid TEXT NOT NULL, name TEXT NOT NULL, params TEXT NOT NULL, created INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS analytics_events_by_uid ON analytics_events(uid)",
    "CREATE TABLE IF NOT EXISTS remote_config(key TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "INSERT INTO remote_config(key, value) VALUES('ios_cheat_ver', '0')"
    " ON CONFLICT(key) DO NOTHING",
    "CREATE TABLE IF NOT EXISTS chat_messages(channel TEXT NOT NULL, seq INTEGER NOT NULL,"
    " uid TEXT NOT NULL, message TEXT NOT NULL, created INTEGER NOT NULL,"
    " PRIMARY KEY(channel, seq))",
    "CREATE INDEX IF NOT EXISTS chat_messages_by_uid ON chat_messages(uid)",
};

std::runtime_error Failure(sqlite3* db, const std::string& what) {
  return std::runtime_error("storage: " + what + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}

}  // namespace

// One transaction's statements on the storage's connection.
class SqliteTransaction : public SqlTransaction {
 public:
  explicit SqliteTransaction(SqliteStorage& storage) : storage_(storage) {}

  std::int64_t Execute(const std::string& sql, const std::vector<SqlValue>& params) override {
    sqlite3_stmt* statement = Start(sql, params);
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    Finish(statement, code, sql);
    return sqlite3_changes(storage_.db_);
  }

  std::vector<SqlRow> Query(const std::string& sql, const std::vector<SqlValue>& params) override {
    sqlite3_stmt* statement = Start(sql, params);
    std::vector<SqlRow> rows;
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
      int columns = sqlite3_column_count(statement);
      SqlRow row;
      row.reserve(columns);
      for (int i = 0; i < columns; ++i) row.push_back(Column(statement, i));
      rows.push_back(std::move(row));
    }
    Finish(statement, code, sql);
    return rows;
  }

 private:
  sqlite3_stmt* Start(const std::string& sql, const std::vector<SqlValue>& params) {
    sqlite3_stmt* statement = storage_.Prepare(sql);
    if (static_cast<int>(params.size()) != sqlite3_bind_parameter_count(statement)) {
      throw std::runtime_error("storage: wrong number of parameters for: " + sql);
    }
    for (std::size_t i = 0; i < params.size(); ++i) {
      int index = static_cast<int>(i + 1);
      const SqlValue& value = params[i];
      int code = SQLITE_OK;
      switch (value.type()) {
        case SqlValue::Type::kNull:
          code = sqlite3_bind_null(statement, index);
          break;
        case SqlValue::Type::kInteger:
          code = sqlite3_bind_int64(statement, index, value.integer());
          break;
        case SqlValue::Type::kReal:
          code = sqlite3_bind_double(statement, index, value.real());
          break;
        case SqlValue::Type::kText: {
          std::string text = value.text();
          code = sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                                   SQLITE_TRANSIENT);
          break;
        }
      }
      if (code != SQLITE_OK) throw Failure(storage_.db_, "binding a parameter");
    }
    return statement;
  }

  void Finish(sqlite3_stmt* statement, int code, const std::string& sql) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (code != SQLITE_DONE) throw Failure(storage_.db_, "running " + sql);
  }

  static SqlValue Column(sqlite3_stmt* statement, int i) {
    switch (sqlite3_column_type(statement, i)) {
      case SQLITE_INTEGER:
        return SqlValue(static_cast<long long>(sqlite3_column_int64(statement, i)));
      case SQLITE_FLOAT:
        return SqlValue(sqlite3_column_double(statement, i));
      case SQLITE_NULL:
        return SqlValue();
      default: {
        const unsigned char* text = sqlite3_column_text(statement, i);
        int size = sqlite3_column_bytes(statement, i);
        return SqlValue(std::string(reinterpret_cast<const char*>(text), size));
      }
    }
  }

  SqliteStorage& storage_;
};

SqliteStorage::SqliteStorage(const std::string& path) : path_(path) {
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    std::runtime_error error = Failure(db_, "opening " + path);
    sqlite3_close(db_);
    db_ = nullptr;
    throw error;
  }
  try {
    sqlite3_busy_timeout(db_, 5000);
    ExecPlain("PRAGMA journal_mode=WAL");
    // With the write-ahead log, NORMAL keeps every committed transaction
    // through a crash of the process; only a power cut may lose the last few.
    ExecPlain("PRAGMA synchronous=NORMAL");
    CreateTables();
  } catch (...) {
    sqlite3_close(db_);
    db_ = nullptr;
    throw;
  }
}

SqliteStorage::~SqliteStorage() {
  for (auto& entry : statements_) sqlite3_finalize(entry.second);
  sqlite3_close(db_);
}

void SqliteStorage::ExecPlain(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    std::string text = message ? message : "unknown error";
    sqlite3_free(message);
    throw std::runtime_error("storage: " + std::string(sql) + ": " + text);
  }
}

void SqliteStorage::CreateTables() {
  Transact([](SqlTransaction& tx) {
    for (const char* statement : kSchema) tx.Execute(statement);
  });
}

sqlite3_stmt* SqliteStorage::Prepare(const std::string& sql) {
  auto found = statements_.find(sql);
  if (found != statements_.end()) return found->second;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                         &statement, nullptr) != SQLITE_OK) {
    throw Failure(db_, "preparing " + sql);
  }
  statements_.emplace(sql, statement);
  return statement;
}

void SqliteStorage::Transact(const std::function<void(SqlTransaction&)>& work) {
  // IMMEDIATE takes the write lock at the start, so two processes never
  // deadlock upgrading their read locks.
  Run("BEGIN IMMEDIATE", work);
}

void SqliteStorage::Read(const std::function<void(SqlTransaction&)>& work) {
  Run("BEGIN DEFERRED", work);
}

void SqliteStorage::Run(const char* begin, const std::function<void(SqlTransaction&)>& work) {
  std::lock_guard<std::mutex> lock(mutex_);
  ExecPlain(begin);
  SqliteTransaction transaction(*this);
  try {
    work(transaction);
  } catch (...) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    std::runtime_error error = Failure(db_, "commit");
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw error;
  }
}

}  // namespace backend
