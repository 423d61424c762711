#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

#include "backend/Storage.h"

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

// The back end's records in one SQLite file: write-ahead log, each
// transaction on one connection, statements prepared once and reused with
// bound parameters. Opening creates the tables when they are missing, so a
// fresh file and a file from an earlier run open the same way. Safe to use
// from several threads (one at a time) and beside another process on the
// same file (the admin commands).
class SqliteStorage : public Storage {
 public:
  // Throws std::runtime_error when the file cannot be opened or set up.
  explicit SqliteStorage(const std::string& path);
  ~SqliteStorage() override;
  SqliteStorage(const SqliteStorage&) = delete;
  SqliteStorage& operator=(const SqliteStorage&) = delete;

  void Transact(const std::function<void(SqlTransaction&)>& work) override;
  void Read(const std::function<void(SqlTransaction&)>& work) override;

  const std::string& path() const { return path_; }

 private:
  friend class SqliteTransaction;

  void Run(const char* begin, const std::function<void(SqlTransaction&)>& work);
  void ExecPlain(const char* sql);
  sqlite3_stmt* Prepare(const std::string& sql);
  void CreateTables();

  std::string path_;
  sqlite3* db_ = nullptr;
  std::mutex mutex_;
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace backend
