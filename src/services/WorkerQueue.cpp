/*
 * Hands jobs from any thread to a single worker through a queue guarded by one mutex. One
 * condition variable wakes both the worker and the idle waiters, hence notify_all throughout.
 */
#include "services/WorkerQueue.h"

#include <utility>

// thread_ is declared last, so the mutex, queue and flags exist before Run starts.
WorkerQueue::WorkerQueue() : thread_([this] { Run(); }) {}

WorkerQueue::~WorkerQueue() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void WorkerQueue::Post(std::function<void()> job) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  changed_.notify_all();
}

void WorkerQueue::WaitIdle() {
  std::unique_lock<std::mutex> lock(mutex_);
  // A running job has already left the queue, so an empty queue alone does not mean idle.
  changed_.wait(lock, [this] { return jobs_.empty() && !running_; });
}

bool WorkerQueue::WaitIdleFor(std::chrono::milliseconds limit) {
  std::unique_lock<std::mutex> lock(mutex_);
  return changed_.wait_for(lock, limit, [this] { return jobs_.empty() && !running_; });
}

void WorkerQueue::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return !jobs_.empty() || stopping_; });
    // Reached with an empty queue only when stopping, so queued jobs still run first.
    if (jobs_.empty()) return;
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    running_ = true;
    // Jobs run unlocked, so a job may itself call Post.
    lock.unlock();
    job();
    lock.lock();
    running_ = false;
    changed_.notify_all();
  }
}
