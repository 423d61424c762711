#include "backend/SqliteStorage.h"

#include <sqlite3.h>

#include <stdexcept>

#include "backend/SqliteTransaction.h"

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
    // The change log's mark: its token and the last record committed.
    "CREATE TABLE IF NOT EXISTS change_log(id INTEGER PRIMARY KEY CHECK (id = 1),"
    " token INTEGER NOT NULL, applied INTEGER NOT NULL)",
};

}  // namespace

SqliteStorage::SqliteStorage(const std::string& path)
    : path_(path), writer_(path, SqliteConnection::Mode::kWriter) {
  CreateTables();
  // Held by another process (the server, beside an admin command) or
  // another storage on the file: this one commits each change itself.
  if (std::unique_ptr<ChangeLog> log = ChangeLog::Open(path)) {
    staged_ = std::make_unique<StagedCommits>(writer_, writerMutex_, std::move(log));
  }
  checkpointer_ = std::make_unique<SqliteCheckpointer>(path, writer_);
}

SqliteStorage::~SqliteStorage() {
  // The staged changes commit first; the writer closes last, so it copies
  // what is left of the write-ahead log back into the file and removes it.
  staged_.reset();
  checkpointer_.reset();
  idleReaders_.clear();
}

std::size_t SqliteStorage::recovered() const {
  return staged_ ? staged_->recovered() : 0;
}

void SqliteStorage::CreateTables() {
  std::lock_guard<std::mutex> lock(writerMutex_);
  SqliteTransaction::Run(writer_, "BEGIN IMMEDIATE", [](SqlTransaction& tx) {
    for (const char* statement : kSchema) tx.Execute(statement);
  });
}

void SqliteStorage::Transact(const std::function<void(SqlTransaction&)>& work) {
  if (staged_) {
    staged_->RunAlone(work);
    return;
  }
  std::lock_guard<std::mutex> lock(writerMutex_);
  // IMMEDIATE takes the write lock at the start, so two processes never
  // deadlock upgrading their read locks.
  SqliteTransaction::Run(writer_, "BEGIN IMMEDIATE", work);
}

void SqliteStorage::Stage(const std::function<void(SqlTransaction&)>& work) {
  if (staged_) {
    staged_->Stage(work);
  } else {
    Transact(work);
  }
}

void SqliteStorage::Settle() {
  if (staged_) staged_->Settle();
}

void SqliteStorage::Read(const std::function<void(SqlTransaction&)>& work) {
  // A reader sees only what is committed: what was staged before the read
  // began must be there.
  if (staged_ && staged_->waiting()) staged_->CommitNow();
  std::unique_ptr<SqliteConnection> reader = TakeReader();
  try {
    SqliteTransaction::Run(*reader, "BEGIN DEFERRED", work);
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

}  // namespace backend
