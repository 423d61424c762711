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
  // A transaction that only reads; it sees every change that returned
  // before it began.
  virtual void Read(const std::function<void(SqlTransaction&)>& work) = 0;
  // A transaction that may be committed later together with others (the
  // group commit's): it returns once the change is durable all the same.
  // Settle commits what is staged; a stager settles whenever it pauses, as
  // what is staged holds the file's write lock meanwhile. Here each change
  // commits alone.
  virtual void Stage(const std::function<void(SqlTransaction&)>& work) { Transact(work); }
  virtual void Settle() {}
};

}  // namespace backend
