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

// One transaction's statements on one connection.
class SqliteTransaction : public SqlTransaction {
 public:
  explicit SqliteTransaction(SqliteConnection& connection) : connection_(connection) {}

  std::int64_t Execute(const std::string& sql, const std::vector<SqlValue>& params) override {
    sqlite3_stmt* statement = Start(sql, params);
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    Finish(statement, code, sql);
    return sqlite3_changes(connection_.handle());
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
    sqlite3_stmt* statement = connection_.Prepare(sql);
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
      if (code != SQLITE_OK) throw Failure(connection_.handle(), "binding a parameter");
    }
    return statement;
  }

  void Finish(sqlite3_stmt* statement, int code, const std::string& sql) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (code != SQLITE_DONE) throw Failure(connection_.handle(), "running " + sql);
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

  SqliteConnection& connection_;
};

SqliteStorage::SqliteStorage(const std::string& path)
    : path_(path), writer_(path, SqliteConnection::Mode::kWriter) {
  CreateTables();
  checkpointer_ = std::make_unique<SqliteCheckpointer>(path, writer_);
}

SqliteStorage::~SqliteStorage() {
  // The writer closes last, so it copies what is left of the log back
  // into the file and removes the log.
  checkpointer_.reset();
  idleReaders_.clear();
}

void SqliteStorage::CreateTables() {
  Transact([](SqlTransaction& tx) {
    for (const char* statement : kSchema) tx.Execute(statement);
  });
}

void SqliteStorage::Transact(const std::function<void(SqlTransaction&)>& work) {
  std::lock_guard<std::mutex> lock(writerMutex_);
  // IMMEDIATE takes the write lock at the start, so two processes never
  // deadlock upgrading their read locks.
  Run(writer_, "BEGIN IMMEDIATE", work);
}

void SqliteStorage::Read(const std::function<void(SqlTransaction&)>& work) {
  std::unique_ptr<SqliteConnection> reader = TakeReader();
  try {
    Run(*reader, "BEGIN DEFERRED", work);
  } catch (...) {
    GiveBack(std::move(reader));
    throw;
  }
  GiveBack(std::move(reader));
}

std::unique_ptr<SqliteConnection> SqliteStorage::TakeReader() {
  {
    std::lock_guard<std::mutex> lock(readersMutex_);
    if (!idleReaders_.empty()) {
      std::unique_ptr<SqliteConnection> reader = std::move(idleReaders_.back());
      idleReaders_.pop_back();
      return reader;
    }
  }
  // As many readers as reads ever ran at once: opened outside the lock, so
  // the other readers are not held up.
  return std::make_unique<SqliteConnection>(path_, SqliteConnection::Mode::kReader);
}

void SqliteStorage::GiveBack(std::unique_ptr<SqliteConnection> reader) {
  // A reader left inside a transaction would keep an old view for good.
  if (!sqlite3_get_autocommit(reader->handle())) return;
  std::lock_guard<std::mutex> lock(readersMutex_);
  idleReaders_.push_back(std::move(reader));
}

void SqliteStorage::Run(SqliteConnection& connection, const char* begin,
                        const std::function<void(SqlTransaction&)>& work) {
  if (!connection.Step(begin)) throw Failure(connection.handle(), begin);
  SqliteTransaction transaction(connection);
  try {
    work(transaction);
  } catch (...) {
    connection.Step("ROLLBACK");
    throw;
  }
  if (!connection.Step("COMMIT")) {
    std::runtime_error error = Failure(connection.handle(), "commit");
    connection.Step("ROLLBACK");
    throw error;
  }
}

}  // namespace backend
