#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "backend/SqliteCheckpointer.h"
#include "backend/SqliteConnection.h"
#include "backend/StagedCommits.h"
#include "backend/Storage.h"

namespace backend {

// The back end's records in one SQLite file in write-ahead-log mode: one
// writer connection, so every change runs one after another, and a pool of
// read-only connections, so reads run side by side and never wait for a
// write (each sees the last committed state when it starts). Statements are
// prepared once per connection and reused with bound parameters; the log is
// copied back into the file beside the writes, not inside them. Staged
// changes are made durable by the change log beside the file and committed
// together a moment later (StagedCommits); a read first commits what was
// staged before it. Opening creates the tables when they are missing, so a
// fresh file and a file from an earlier run open the same way. Safe to use from any number of threads
// and beside another process on the same file (the admin commands).
class SqliteStorage : public Storage {
 public:
  // Throws std::runtime_error when the file cannot be opened or set up.
  explicit SqliteStorage(const std::string& path);
  ~SqliteStorage() override;
  SqliteStorage(const SqliteStorage&) = delete;
  SqliteStorage& operator=(const SqliteStorage&) = delete;

  void Transact(const std::function<void(SqlTransaction&)>& work) override;
  void Read(const std::function<void(SqlTransaction&)>& work) override;
  void Stage(const std::function<void(SqlTransaction&)>& work) override;
  void Settle() override;

  const std::string& path() const { return path_; }
  // Changes the opening ran again from the change log (left by a crash).
  std::size_t recovered() const;

 private:
  // A reader that no other thread uses until it is given back.
  std::unique_ptr<SqliteConnection> TakeReader();
  void GiveBack(std::unique_ptr<SqliteConnection> reader);
  void CreateTables();

  std::string path_;
  std::mutex writerMutex_;
  SqliteConnection writer_;
  // Null when another holds the change log: each change then commits alone.
  std::unique_ptr<StagedCommits> staged_;
  std::unique_ptr<SqliteCheckpointer> checkpointer_;
  std::mutex readersMutex_;
  std::vector<std::unique_ptr<SqliteConnection>> idleReaders_;
};

}  // namespace backend
