#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "backend/Service.h"

namespace httplib {
class Server;
class Request;
class Response;
}  // namespace httplib

namespace backend {

// The Service as JSON over HTTP (the routes are listed in PROTOCOL.md).
// Watches and chat subscriptions are server-sent event streams, kept alive
// by a comment line when nothing happens. Meant for loopback: there is no
// TLS.
class HttpServer {
 public:
  struct Options {
    // Worker threads; each open stream holds one.
    std::size_t threads = 64;
    // Time between keep-alive comments of an idle stream.
    std::chrono::milliseconds heartbeat{15000};
  };

  HttpServer(Service& service, Options options);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds to the host and port (0: any free port); returns the port, or -1
  // when it cannot bind.
  int Bind(const std::string& host, int port);
  // Serves until Stop; blocks.
  void Run();
  // Serves on a thread of its own.
  void Start();
  // Ends the streams it serves and stops; waits for Start's thread.
  void Stop();
  int port() const { return port_; }

 private:
  void Routes();
  void ServeStream(httplib::Response& res, Stream stream);

  Service& service_;
  Options options_;
  std::unique_ptr<httplib::Server> server_;
  int port_ = -1;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  std::mutex streamsMutex_;
  std::vector<std::weak_ptr<Subscription>> streams_;
};

}  // namespace backend
