#pragma once

#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

// One open connection to the back end's SQLite file, used by one thread at
// a time. It keeps its statements prepared (SQL text -> statement) so a
// statement that runs again is only bound and stepped, and BEGIN, COMMIT and
// ROLLBACK are among them, so a short read costs no parsing. A read-only
// connection refuses every change, so a write can never slip past the one
// writer.
class SqliteConnection {
 public:
  // The writer sets the file up (write-ahead log); a reader may not change
  // anything; a plain connection only opens.
  enum class Mode { kWriter, kReader, kPlain };

  // Throws std::runtime_error when the file cannot be opened.
  SqliteConnection(const std::string& path, Mode mode);
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  sqlite3* handle() const { return db_; }
  // The prepared statement of the text, prepared on first use.
  sqlite3_stmt* Prepare(const std::string& sql);
  // Runs statements that take no parameters and yield no rows.
  void ExecPlain(const char* sql);
  // Runs one prepared statement without parameters to its end; false with
  // the connection's error when it failed.
  bool Step(const std::string& sql);

 private:
  sqlite3* db_ = nullptr;
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace backend
