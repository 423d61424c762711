#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/SqlValue.h"

namespace backend {

// The statements of one storage transaction that changed something, as the
// bytes the change log keeps: each statement's SQL text and bound values,
// in the order they ran, so running them again on the state they started
// from makes the same change. A statement undone by a ROLLBACK TO its
// savepoint is taken back out, so a change that failed inside a batch
// leaves nothing here either. Decode reads the bytes back, refusing any
// that do not hold whole statements.
class ChangeRecord {
 public:
  struct Statement {
    std::string sql;
    std::vector<SqlValue> params;
  };

  // A statement that ran and changed (or may have changed) the database.
  void Add(const std::string& sql, const std::vector<SqlValue>& params);
  // SAVEPOINT name, ROLLBACK TO name and RELEASE name as they ran: names
  // compare without case, as SQLite's do.
  void Mark(const std::string& name);
  void RollBackTo(const std::string& name);
  void Release(const std::string& name);

  bool empty() const { return count_ == 0; }
  std::uint32_t count() const { return count_; }
  const std::string& bytes() const { return bytes_; }

  // The statements of `count` encoded ones; throws std::runtime_error when
  // the bytes are not exactly that.
  static std::vector<Statement> Decode(const std::string& bytes, std::uint32_t count);

 private:
  struct Savepoint {
    std::string name;
    std::size_t bytes = 0;
    std::uint32_t count = 0;
  };
  // The last savepoint of that name, or marks_.size().
  std::size_t Find(const std::string& name) const;

  std::string bytes_;
  std::uint32_t count_ = 0;
  std::vector<Savepoint> marks_;
};

}  // namespace backend
