#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "backend/SqliteConnection.h"

struct sqlite3;

namespace backend {

// Copies the write-ahead log back into the database file on a thread of
// its own. SQLite would otherwise do it inside the commit that fills the
// log past its mark, and that commit, holding the write lock, would wait
// for the file syncs while every other write queued behind it. The copy
// never blocks a reader or the writer; a crash in the middle of it loses
// nothing, as the log stays until it has been copied.
class SqliteCheckpointer {
 public:
  // Installs itself on the writer connection, which must outlive it.
  SqliteCheckpointer(const std::string& path, SqliteConnection& writer);
  ~SqliteCheckpointer();
  SqliteCheckpointer(const SqliteCheckpointer&) = delete;
  SqliteCheckpointer& operator=(const SqliteCheckpointer&) = delete;

 private:
  // Log pages after which a copy starts (SQLite's own mark).
  static constexpr int kPages = 1000;

  static int OnCommit(void* self, sqlite3* db, const char* name, int pages);
  void Loop();

  std::string path_;
  SqliteConnection& writer_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::atomic<bool> due_{false};
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace backend
