#include "backend/Subscription.h"

#include <utility>

namespace backend {

Subscription::Subscription(std::size_t capacity) : capacity_(capacity) {}

bool Subscription::Push(StreamEvent event) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (closed_) return false;
    if (events_.size() >= capacity_) {
      closed_ = true;
      overflowed_ = true;
      events_.clear();
    } else {
      events_.push_back(std::move(event));
    }
  }
  ready_.notify_all();
  return !overflowed();
}

std::optional<StreamEvent> Subscription::Next(std::chrono::milliseconds wait) {
  std::unique_lock<std::mutex> lock(mutex_);
  ready_.wait_for(lock, wait, [this] { return !events_.empty() || closed_; });
  if (events_.empty()) return std::nullopt;
  StreamEvent event = std::move(events_.front());
  events_.pop_front();
  return event;
}

void Subscription::Close() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    closed_ = true;
  }
  ready_.notify_all();
}

bool Subscription::closed() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return closed_;
}

bool Subscription::overflowed() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return overflowed_;
}

}  // namespace backend
