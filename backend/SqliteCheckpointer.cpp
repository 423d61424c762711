#include "backend/SqliteCheckpointer.h"

#include <sqlite3.h>

namespace backend {

SqliteCheckpointer::SqliteCheckpointer(const std::string& path, SqliteConnection& writer)
    : path_(path), writer_(writer) {
  thread_ = std::thread([this] { Loop(); });
  // Replaces SQLite's checkpoint inside the commit.
  sqlite3_wal_hook(writer_.handle(), &SqliteCheckpointer::OnCommit, this);
}

SqliteCheckpointer::~SqliteCheckpointer() {
  sqlite3_wal_hook(writer_.handle(), nullptr, nullptr);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

int SqliteCheckpointer::OnCommit(void* self, sqlite3*, const char*, int pages) {
  auto* checkpointer = static_cast<SqliteCheckpointer*>(self);
  // Only the commit that makes a copy due wakes the thread: the commits
  // after it, while the log is still long, cost no wake-up.
  if (pages >= kPages && !checkpointer->due_.exchange(true)) {
    { std::lock_guard<std::mutex> lock(checkpointer->mutex_); }
    checkpointer->wake_.notify_one();
  }
  return SQLITE_OK;
}

void SqliteCheckpointer::Loop() {
  std::unique_ptr<SqliteConnection> connection;
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return due_ || stopping_; });
    if (stopping_) return;
    lock.unlock();
    try {
      if (!connection) {
        connection = std::make_unique<SqliteConnection>(path_, SqliteConnection::Mode::kPlain);
        // A connection learns that the file keeps a log only when it first
        // reads; until then a checkpoint on it copies nothing at all.
        connection->ExecPlain("SELECT 1 FROM sqlite_master LIMIT 1");
      }
      // Cleared first: a commit that fills the log during the copy asks for the next one.
      due_ = false;
      // PASSIVE copies what no reader still needs and waits for nobody;
      // what it leaves is copied the next time.
      sqlite3_wal_checkpoint_v2(connection->handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE,
                                nullptr, nullptr);
    } catch (...) {
      // Could not open: the log only grows until the next try.
      connection.reset();
    }
    lock.lock();
  }
}

}  // namespace backend
