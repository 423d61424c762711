#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "backend/StreamEvent.h"
#include "services/HttpConnection.h"

namespace test {

// Reads one server-sent event stream on a thread of its own.
class EventStream {
 public:
  EventStream(int port, const std::string& path, const std::string& token);
  ~EventStream();

  std::optional<backend::StreamEvent> Next(std::chrono::milliseconds wait);
  // The HTTP status of the stream's response, waiting for it; -1 if none came.
  int Status();

 private:
  void Feed(const char* data, std::size_t size);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<backend::StreamEvent> events_;
  int status_ = 0;
  std::string body_;
  std::string pending_;
  backend::StreamEvent building_;
  HttpConnection connection_;
  std::thread thread_;
};

}  // namespace test
