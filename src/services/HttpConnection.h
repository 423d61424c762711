#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "services/BackendAddress.h"

// One HTTP/1.1 connection to a back-end server, on Boost.Beast like the
// server itself: requests one at a time on a kept-alive socket, or one
// response read as it arrives (a stream of server-sent events). Every step
// has its time-out. A kept-alive connection that the server closed while
// idle is opened again once, before anything was answered. Used from one
// thread; Cancel may come from any thread and ends what is under way.
class HttpConnection {
 public:
  struct Result {
    int status = 0;     // 0: no answer
    std::string body;
    std::string error;  // why there is no answer, or why a stream ended
  };
  using OnStatus = std::function<void(int status)>;
  using OnData = std::function<void(const char* data, std::size_t size)>;

  explicit HttpConnection(BackendAddress address);
  ~HttpConnection();
  HttpConnection(const HttpConnection&) = delete;
  HttpConnection& operator=(const HttpConnection&) = delete;

  void SetTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds io);
  // A token, when not empty, goes as "Authorization: Bearer <token>"; a
  // body as application/json.
  Result Request(const std::string& method, const std::string& target, const std::string& token,
                 const std::string& body);
  // A GET whose body is handed on as it arrives, until the server ends it,
  // nothing comes for the io time-out, or Cancel. A status other than 200
  // comes back with its whole (error) body.
  Result Stream(const std::string& target, const std::string& token, const OnStatus& onStatus,
                const OnData& onData);
  void Cancel();

 private:
  struct Socket;

  bool Connect(std::string& error);
  void Close();

  BackendAddress address_;
  std::unique_ptr<Socket> socket_;
  std::chrono::milliseconds connectTimeout_{5000};
  std::chrono::milliseconds ioTimeout_{30000};
  std::atomic<bool> cancelled_{false};
};
