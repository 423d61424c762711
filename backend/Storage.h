#pragma once

#include <functional>

#include "backend/SqlTransaction.h"

namespace backend {

// Where the back end keeps its records. Every change runs inside one
// transaction: committed when the work returns, rolled back when it throws,
// so a refused or failed request leaves nothing behind. SqliteStorage is the
// one implementation; a server that outgrows one machine can add another
// (PostgreSQL) without touching the service.
class Storage {
 public:
  virtual ~Storage() = default;

  // A transaction that may write.
  virtual void Transact(const std::function<void(SqlTransaction&)>& work) = 0;
  // A transaction that only reads.
  virtual void Read(const std::function<void(SqlTransaction&)>& work) = 0;
};

}  // namespace backend
