#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "backend/Reply.h"
#include "backend/StreamEvent.h"

namespace test {

// A plain HTTP client of the back end on loopback, as any client would use
// it: JSON bodies and an optional bearer token.
class HttpClient {
 public:
  explicit HttpClient(int port);

  void SetToken(std::string token) { token_ = std::move(token); }
  const std::string& token() const { return token_; }
  backend::Reply Get(const std::string& path);
  backend::Reply Post(const std::string& path, const nlohmann::json& body);
  backend::Reply Put(const std::string& path, const nlohmann::json& body);
  // Sends the body text as it is, JSON or not.
  backend::Reply Send(const std::string& method, const std::string& path, const std::string& body);
  backend::Reply Delete(const std::string& path);

 private:
  httplib::Headers Headers() const;
  static backend::Reply ToReply(const httplib::Result& result);

  httplib::Client client_;
  std::string token_;
};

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
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace test
