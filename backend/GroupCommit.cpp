#include "backend/GroupCommit.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace backend {

namespace {

// The queue lock is only ever held for moments: a thread that finds it
// taken tries again for a little while rather than sleep at once, as
// waking up again costs tens of microseconds.
void LockBriefly(std::unique_lock<std::mutex>& lock) {
  for (int i = 0; i < 2000; ++i) {
    if (lock.try_lock()) return;
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
  }
  lock.lock();
}

}  // namespace

GroupCommit::GroupCommit(Storage& storage, std::size_t maxBatch)
    : storage_(storage),
      maxBatch_(std::max<std::size_t>(maxBatch, 1)),
      committer_([this] { Loop(); }) {}

GroupCommit::~GroupCommit() {
  {
    std::lock_guard<std::mutex> lock(queueMutex_);
    stopping_ = true;
  }
  changeQueued_.notify_one();
  committer_.join();
}

std::unique_lock<std::mutex> GroupCommit::Exclusive() {
  return std::unique_lock<std::mutex>(batchMutex_);
}

std::size_t GroupCommit::waiting() const {
  std::lock_guard<std::mutex> lock(queueMutex_);
  return queue_.size();
}

void GroupCommit::Run(const Change& change) {
  Pending mine;
  mine.change = &change;
  std::unique_lock<std::mutex> queueLock(queueMutex_, std::defer_lock);
  LockBriefly(queueLock);
  queue_.push_back(&mine);
  queued_ = queue_.size();
  if (committerAsleep_) changeQueued_.notify_one();
  queueLock.unlock();
  // The batch under way and the next one, which takes this change, mostly
  // commit within a few hundred microseconds under load: waiting awake
  // that long saves the wake-up that sleeping would cost.
  auto until = std::chrono::steady_clock::now() + kAwake;
  while (!mine.released.load() && std::chrono::steady_clock::now() < until) {
    std::this_thread::yield();
  }
  if (!mine.released.load()) {
    // Asleep: the committer notifies under the lock, so it is done with
    // this change once the wait has the lock back.
    queueLock.lock();
    mine.wake.wait(queueLock, [&] { return mine.done; });
    queueLock.unlock();
  }
  if (mine.error) std::rethrow_exception(mine.error);
}

void GroupCommit::Loop() {
  std::unique_lock<std::mutex> queueLock(queueMutex_, std::defer_lock);
  LockBriefly(queueLock);
  for (;;) {
    if (queue_.empty()) {
      if (stopping_) {
        Settle();
        return;
      }
      // Under load the next change mostly comes within moments, and joins
      // the transaction still open; once none has come for a moment, what
      // was staged is committed, and always before the thread sleeps.
      queueLock.unlock();
      auto start = std::chrono::steady_clock::now();
      bool settled = false;
      while (queued_.load() == 0) {
        auto now = std::chrono::steady_clock::now();
        if (!settled && now - start >= kSettleAfter) {
          Settle();
          settled = true;
        }
        if (now - start >= kAwake) break;
        std::this_thread::yield();
      }
      if (!settled && queued_.load() == 0) Settle();
      LockBriefly(queueLock);
      if (queue_.empty() && !stopping_) {
        committerAsleep_ = true;
        changeQueued_.wait(queueLock, [this] { return !queue_.empty() || stopping_; });
        committerAsleep_ = false;
      }
      continue;
    }
    std::size_t taken = std::min(queue_.size(), maxBatch_);
    std::vector<Pending*> batch(queue_.begin(), queue_.begin() + static_cast<long>(taken));
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<long>(taken));
    queued_ = queue_.size();
    queueLock.unlock();
    Commit(batch);
    LockBriefly(queueLock);
    // Notified under the lock, and released last: a waiter cannot leave
    // (taking its condition variable with it) before the committer is done
    // with its change.
    for (Pending* pending : batch) {
      pending->done = true;
      pending->wake.notify_one();
      pending->released = true;
    }
  }
}

void GroupCommit::Commit(const std::vector<Pending*>& batch) {
  std::lock_guard<std::mutex> lock(batchMutex_);
  if (batch.size() == 1) {
    // Alone, the transaction itself undoes a failed change: no savepoint needed.
    RunAlone(storage_, *batch.front());
  } else {
    try {
      storage_.Stage([&](SqlTransaction& tx) {
        for (Pending* pending : batch) RunInSavepoint(tx, *pending);
      });
    } catch (...) {
      // Not committed: no change of the batch was made.
      for (Pending* pending : batch) {
        if (!pending->error) pending->error = std::current_exception();
      }
    }
  }
  for (Pending* pending : batch) {
    if (pending->error || !pending->change->committed) continue;
    try {
      pending->change->committed();
    } catch (...) {
      pending->error = std::current_exception();
    }
  }
}

void GroupCommit::Settle() {
  // The changes are durable already: a commit that fails is tried again at
  // the next pause, and a read that needs them reports it.
  try {
    storage_.Settle();
  } catch (...) {
  }
}

void GroupCommit::RunAlone(Storage& storage, Pending& pending) {
  try {
    storage.Stage(pending.change->work);
  } catch (...) {
    pending.error = std::current_exception();
  }
}

void GroupCommit::RunInSavepoint(SqlTransaction& tx, Pending& pending) {
  tx.Execute("SAVEPOINT change");
  try {
    pending.change->work(tx);
  } catch (...) {
    pending.error = std::current_exception();
    // When even this fails the transaction is lost, and the batch with it.
    tx.Execute("ROLLBACK TO change");
    tx.Execute("RELEASE change");
    return;
  }
  tx.Execute("RELEASE change");
}

}  // namespace backend
