#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "backend/Storage.h"

namespace backend {

// The changes of many threads committed together (group commit). A writer
// queues its change and waits; a thread of its own takes every change
// queued by then and stages them in one storage transaction, each inside a
// savepoint of its own, so a change that fails is undone alone and fails
// only its own request. Nobody returns before the storage made their change
// durable (SqliteStorage: its change log), so every acknowledged change
// survives a crash; a batch the storage refuses fails every change in it.
// Changes run in the order they were queued, and after the batch each
// change's follow-up (what memory learns of it) runs in that order before
// the next batch starts. The storage commits staged batches together; the
// thread settles them as soon as no change has come for a moment, and
// before it sleeps. Every batch runs on the one thread, whose storage
// connection then stays in its caches; the thread and the crypto library
// never meet (what a change draws is drawn before it is queued). Under load
// neither it nor the writers sleep between batches, so no batch costs a
// wake-up.
class GroupCommit {
 public:
  struct Change {
    std::function<void(SqlTransaction&)> work;
    // After the batch is durable, under the batch lock; may be empty.
    std::function<void()> committed;
  };

  explicit GroupCommit(Storage& storage, std::size_t maxBatch = 64);
  // Every Run must have returned.
  ~GroupCommit();
  GroupCommit(const GroupCommit&) = delete;
  GroupCommit& operator=(const GroupCommit&) = delete;

  // Returns once the change and its follow-up ran; throws what its work or
  // follow-up threw, or what failed the commit.
  void Run(const Change& change);
  // The lock every batch holds from its first change to its last follow-up:
  // while it is held no batch runs, so the holder may change storage and
  // memory itself.
  std::unique_lock<std::mutex> Exclusive();
  // Changes queued and not yet taken into a batch.
  std::size_t waiting() const;

 private:
  struct Pending {
    const Change* change = nullptr;
    std::exception_ptr error;
    // Set under the queue lock, for a writer asleep on `wake`.
    bool done = false;
    std::condition_variable wake;
    // Set last, once the committer no longer touches the change: a writer
    // waiting awake may return as soon as it sees it.
    std::atomic<bool> released{false};
  };
  // How long a writer waits awake for its batch, and the committing thread
  // for the next change, before sleeping; and how long the thread waits for
  // one before it commits what the storage staged.
  static constexpr std::chrono::microseconds kAwake{1000};
  static constexpr std::chrono::microseconds kSettleAfter{300};

  // The committing thread.
  void Loop();
  void Commit(const std::vector<Pending*>& batch);
  void Settle();
  static void RunAlone(Storage& storage, Pending& pending);
  static void RunInSavepoint(SqlTransaction& tx, Pending& pending);

  Storage& storage_;
  std::size_t maxBatch_;
  std::mutex batchMutex_;
  mutable std::mutex queueMutex_;
  std::deque<Pending*> queue_;
  // The queue's length, read without the lock while waiting awake.
  std::atomic<std::size_t> queued_{0};
  std::condition_variable changeQueued_;
  bool committerAsleep_ = false;
  bool stopping_ = false;
  // Last: it starts once everything else is set.
  std::thread committer_;
};

}  // namespace backend
