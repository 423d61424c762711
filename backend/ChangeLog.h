#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/ChangeRecord.h"

namespace backend {

// The changes acknowledged but not yet committed to the database file, kept
// in an append-only file beside it (FILE-changes). A change is written here
// with one write() before it is answered, which a killed process cannot
// undo, and is committed to SQLite with the ones after it a moment later;
// the next start runs again whatever the file holds past the database's
// last commit. A write costs a few microseconds where a commit costs tens.
// As with SQLite's own log in NORMAL mode, a power cut (not a crash) may
// lose the last moments. Each record carries the database's token, its
// number in sequence and a checksum: a record cut short by a crash in the
// middle of its write is the file's end, any other damage is refused. One
// process holds the file at a time (an flock, which ends with the process).
class ChangeLog {
 public:
  struct Record {
    std::uint64_t sequence = 0;
    std::vector<ChangeRecord::Statement> statements;
  };

  // The log of the database file, locked to this process; nullptr when
  // another holder has it. Throws std::runtime_error when it cannot be
  // opened.
  static std::unique_ptr<ChangeLog> Open(const std::string& databasePath);
  ~ChangeLog();
  ChangeLog(const ChangeLog&) = delete;
  ChangeLog& operator=(const ChangeLog&) = delete;

  // Every whole record in the file, in order. Throws std::runtime_error
  // naming the file and the place when a record is damaged, belongs to
  // another database (token) or breaks the sequence.
  std::vector<Record> ReadAll(std::uint64_t token) const;
  // Appends one record in one write. Throws std::runtime_error when it is
  // not written whole, after taking back any part that was.
  void Append(std::uint64_t token, std::uint64_t sequence, const ChangeRecord& record);
  // Empties the file once the database holds all it had; false when the
  // file could not be cut (its records then stay, and are skipped later).
  bool Clear();

  const std::string& path() const { return path_; }
  std::uint64_t size() const { return size_; }

 private:
  ChangeLog(std::string path, int fd, std::uint64_t size);

  std::string path_;
  int fd_ = -1;
  std::uint64_t size_ = 0;
};

}  // namespace backend
