#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>

#include "backend/StreamEvent.h"

namespace backend {

// The queue of events for one watcher or chat subscriber. The service pushes
// events in the order the changes were made; the reader (an HTTP stream or
// the in-process client's worker thread) takes them with Next. A reader that
// falls more than `capacity` events behind is closed rather than letting the
// queue grow: it subscribes again and starts from the current state.
class Subscription {
 public:
  explicit Subscription(std::size_t capacity = 1024);

  // False when the subscription is closed (the event is dropped).
  bool Push(StreamEvent event);
  // The next event, waiting up to `wait` for one; none on time-out or once
  // closed and drained.
  std::optional<StreamEvent> Next(std::chrono::milliseconds wait);
  // Ends the subscription; events already queued can still be read.
  void Close();
  bool closed() const;
  // True when it was closed because the reader fell behind.
  bool overflowed() const;

 private:
  std::size_t capacity_;
  mutable std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<StreamEvent> events_;
  bool closed_ = false;
  bool overflowed_ = false;
};

}  // namespace backend
