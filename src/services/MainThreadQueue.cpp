/*
 * Passes work between threads through a deque that is touched only under the mutex.
 */
#include "services/MainThreadQueue.h"

#include <utility>

void MainThreadQueue::Post(std::function<void()> work) {
  std::lock_guard<std::mutex> lock(mutex_);
  work_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
  std::deque<std::function<void()>> ready;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Swapping lets the work run without the lock, so a job may call Post itself without
    // deadlocking.
    ready.swap(work_);
  }
  for (std::function<void()>& work : ready) work();
}

bool MainThreadQueue::empty() {
  std::lock_guard<std::mutex> lock(mutex_);
  return work_.empty();
}
