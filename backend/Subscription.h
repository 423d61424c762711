#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

#include "backend/StreamEvent.h"

namespace backend {

// The queue of events for one watcher or chat subscriber. The service pushes
// events in the order the changes were made; the reader (an HTTP stream or
// the in-process client's worker thread) takes them with Next. A reader that
// falls more than `capacity` events (or `maxBytes` of event data) behind is
// closed rather than letting the queue grow: it subscribes again and starts
// from the current state. An event-driven reader sets a listener instead of
// waiting in Next: it is called after each event and at the close.
class Subscription {
 public:
  explicit Subscription(std::size_t capacity = 1024, std::size_t maxBytes = 16 << 20);

  // False when the subscription is closed (the event is dropped).
  bool Push(StreamEvent event);
  // The next event, waiting up to `wait` for one (0: not at all); none on
  // time-out or once closed and drained.
  std::optional<StreamEvent> Next(std::chrono::milliseconds wait);
  // Ends the subscription; events already queued can still be read.
  void Close();
  bool closed() const;
  // True when it was closed because the reader fell behind.
  bool overflowed() const;
  // Events queued since the start; a reader that has taken this many has
  // caught up (the in-process client waits for that in tests).
  std::uint64_t accepted() const;

  // Runs on the pushing thread, so it must only hand the news on (post to
  // the reader's own thread), never call back into the subscription. It is
  // called once at once when events are already waiting. An empty listener
  // detaches the old one; it returns after a call under way has ended.
  void SetListener(std::function<void()> listener);

 private:
  void Notify();

  std::size_t capacity_;
  std::size_t maxBytes_;
  mutable std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<StreamEvent> events_;
  std::size_t bytes_ = 0;
  bool closed_ = false;
  bool overflowed_ = false;
  std::uint64_t accepted_ = 0;
  // Its own lock: a listener posts while a reader may hold mutex_.
  std::mutex listenerMutex_;
  std::function<void()> listener_;
};

}  // namespace backend
