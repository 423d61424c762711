#include "backend/GroupCommit.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace backend {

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
  std::unique_lock<std::mutex> queueLock(queueMutex_);
  queue_.push_back(&mine);
  queued_ = queue_.size();
  if (committerAsleep_) changeQueued_.notify_one();
  queueLock.unlock();
  // The batch under way and the next one, which takes this change, mostly
  // commit within a few hundred microseconds under load: waiting awake
  // that long saves the wake-up that sleeping would cost.
  auto until = std::chrono::steady_clock::now() + kAwake;
  while (!mine.done.load() && std::chrono::steady_clock::now() < until) {
    std::this_thread::yield();
  }
  // Also when done: the committer still holds the lock while it notifies.
  queueLock.lock();
  mine.wake.wait(queueLock, [&] { return mine.done.load(); });
  queueLock.unlock();
  if (mine.error) std::rethrow_exception(mine.error);
}

void GroupCommit::Loop() {
  std::unique_lock<std::mutex> queueLock(queueMutex_);
  for (;;) {
    if (queue_.empty()) {
      if (stopping_) return;
      // Under load the next change mostly comes within moments.
      queueLock.unlock();
      auto until = std::chrono::steady_clock::now() + kAwake;
      while (queued_.load() == 0 && std::chrono::steady_clock::now() < until) {
        std::this_thread::yield();
      }
      queueLock.lock();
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
    queueLock.lock();
    // Notified under the lock: a waiter cannot see done and leave (taking
    // its condition variable with it) before the notification is made.
    for (Pending* pending : batch) {
      pending->done = true;
      pending->wake.notify_one();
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
      storage_.Transact([&](SqlTransaction& tx) {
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

void GroupCommit::RunAlone(Storage& storage, Pending& pending) {
  try {
    storage.Transact(pending.change->work);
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
