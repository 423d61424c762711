#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/SqlValue.h"

namespace backend {

// The statements of one storage transaction. SQL texts are fixed strings
// with "?" placeholders; every value goes in as a bound parameter, never
// spliced into the text. The SQL kept to what SQLite and PostgreSQL share
// (INSERT ... ON CONFLICT, RETURNING), so another Storage can run it.
class SqlTransaction {
 public:
  virtual ~SqlTransaction() = default;

  // Runs a statement; returns the number of rows it changed.
  virtual std::int64_t Execute(const std::string& sql,
                               const std::vector<SqlValue>& params = {}) = 0;
  // Runs a statement and returns every row it yields.
  virtual std::vector<SqlRow> Query(const std::string& sql,
                                    const std::vector<SqlValue>& params = {}) = 0;
};

}  // namespace backend
