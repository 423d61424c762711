#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "backend/HttpOptions.h"
#include "backend/Service.h"

namespace boost::asio {
class io_context;
}

namespace backend {

class HttpListener;
class StreamWakeups;
struct HttpContext;

// The Service as JSON over HTTP (the routes are listed in PROTOCOL.md), on
// Boost.Asio and Beast: event-driven, so an open watch or chat stream costs
// a socket and a little memory, never a thread, and plain requests stay
// quick however many streams are open. A few threads answer the requests,
// each the connections it was given, a few others write the streams' events;
// the operator's limits (HttpOptions) refuse what would cost others their
// service. Meant for loopback: there is no TLS.
class HttpServer {
 public:
  using Options = HttpOptions;

  HttpServer(Service& service, Options options);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds to the host and port (0: any free port); returns the port, or -1
  // with the reason in error ("port 8787 is in use").
  int Bind(const std::string& host, int port, std::string* error = nullptr);
  // Serves until Stop; blocks.
  void Run();
  // Serves on threads of its own.
  void Start();
  // Ends the streams it serves and stops; waits for its threads.
  void Stop();
  int port() const { return port_; }
  // Streams open now, and the most it keeps open (below the open-file limit).
  std::size_t openStreams() const;
  std::size_t maxStreams() const;

 private:
  std::unique_ptr<HttpContext> context_;
  // Plain connections, one io_context for each thread that answers them
  // (the first also listens), and the event streams they turn into.
  std::vector<std::unique_ptr<boost::asio::io_context>> plainIos_;
  std::unique_ptr<boost::asio::io_context> streamIo_;
  std::unique_ptr<StreamWakeups> wakeups_;
  std::shared_ptr<HttpListener> listener_;
  std::vector<std::thread> threads_;
  int port_ = -1;
  std::atomic<bool> stopping_{false};
  std::mutex stoppedMutex_;
  std::condition_variable stoppedChanged_;
  bool stopped_ = false;
};

}  // namespace backend
