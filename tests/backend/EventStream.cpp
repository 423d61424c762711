/*
 * Runs a streaming HTTP request on its own thread and turns the received bytes into events that a
 * test can wait for. The thread's callbacks set the status and feed the parser; Next and Status
 * wait on the same condition variable, with one mutex guarding what both sides touch.
 */
#include "EventStream.h"

namespace test {

EventStream::EventStream(int port, const std::string& path, const std::string& token)
    : connection_(BackendAddress{"127.0.0.1", port}) {
  connection_.SetTimeouts(std::chrono::seconds(5), std::chrono::seconds(5));
  thread_ = std::thread([this, path, token] {
    connection_.Stream(
        path, token,
        [this](int status) {
          std::lock_guard<std::mutex> lock(mutex_);
          status_ = status;
          changed_.notify_all();
        },
        [this](const char* data, std::size_t size) { Feed(data, size); });
    std::lock_guard<std::mutex> lock(mutex_);
    // No response arrived, so -1 replaces the 0 that Status waits on.
    if (status_ == 0) status_ = -1;
    changed_.notify_all();
  });
}

EventStream::~EventStream() {
  // Cancel comes first, since the join would otherwise wait for a stream that may stay open.
  connection_.Cancel();
  thread_.join();
}

void EventStream::Feed(const char* data, std::size_t size) {
  std::lock_guard<std::mutex> lock(mutex_);
  // A chunk can end in mid-line; the remainder stays in pending_ until its newline comes.
  pending_.append(data, size);
  std::size_t end;
  while ((end = pending_.find('\n')) != std::string::npos) {
    std::string line = pending_.substr(0, end);
    pending_.erase(0, end + 1);
    if (line.empty()) {
      // A blank line ends an event. Blocks without an event name, such as comments, are dropped.
      if (!building_.name.empty()) events_.push_back(building_);
      building_ = {};
      changed_.notify_all();
    } else if (line.rfind("event: ", 0) == 0) {
      building_.name = line.substr(7);
    } else if (line.rfind("data: ", 0) == 0) {
      building_.data = line.substr(6);
    } else if (line.rfind("id: ", 0) == 0) {
      building_.id = std::stoll(line.substr(4));
    }
  }
}

std::optional<backend::StreamEvent> EventStream::Next(std::chrono::milliseconds wait) {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait_for(lock, wait, [this] { return !events_.empty(); });
  if (events_.empty()) return std::nullopt;
  backend::StreamEvent event = events_.front();
  events_.pop_front();
  return event;
}

int EventStream::Status() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait_for(lock, std::chrono::seconds(5), [this] { return status_ != 0; });
  return status_;
}

}  // namespace test
