/*
 * A bounded queue between pushing threads and a reader, who either waits in Next or is called
 * through a listener. One mutex guards the queue and another the listener; they are never held
 * together, and listeners run after the queue's lock is released.
 */
#include "backend/Subscription.h"

#include <utility>

namespace backend {

Subscription::Subscription(std::size_t capacity, std::size_t maxBytes)
    : capacity_(capacity), maxBytes_(maxBytes) {}

bool Subscription::Push(StreamEvent event) {
  bool accepted = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (closed_) return false;
    std::size_t size = event.data.size();
    // Exactly full is still allowed: with a capacity of 1024, the 1025th unread event closes the
    // subscription. The backlog is dropped too, and the reader is still notified below so that it
    // learns of the close.
    if (events_.size() >= capacity_ || bytes_ + size > maxBytes_) {
      closed_ = true;
      overflowed_ = true;
      events_.clear();
      bytes_ = 0;
    } else {
      bytes_ += size;
      events_.push_back(std::move(event));
      ++accepted_;
      accepted = true;
    }
  }
  ready_.notify_all();
  Notify();
  return accepted;
}

std::optional<StreamEvent> Subscription::Next(std::chrono::milliseconds wait) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (wait.count() > 0) {
    ready_.wait_for(lock, wait, [this] { return !events_.empty() || closed_; });
  }
  // Tested before closed_ matters, so events queued before Close are still handed out.
  if (events_.empty()) return std::nullopt;
  StreamEvent event = std::move(events_.front());
  events_.pop_front();
  bytes_ -= event.data.size();
  return event;
}

void Subscription::Close() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    closed_ = true;
  }
  ready_.notify_all();
  Notify();
}

bool Subscription::closed() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return closed_;
}

bool Subscription::overflowed() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return overflowed_;
}

std::uint64_t Subscription::accepted() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return accepted_;
}

void Subscription::SetListener(std::function<void()> listener) {
  bool waiting = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    waiting = !events_.empty() || closed_;
  }
  std::lock_guard<std::mutex> lock(listenerMutex_);
  listener_ = std::move(listener);
  if (listener_ && waiting) listener_();
}

void Subscription::Notify() {
  std::lock_guard<std::mutex> lock(listenerMutex_);
  // Called with listenerMutex_ held, which is what makes SetListener wait for a running call; a
  // listener that called SetListener or Close would lock it twice.
  if (listener_) listener_();
}

}  // namespace backend
