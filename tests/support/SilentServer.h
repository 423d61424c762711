#pragma once

#include <string>

namespace test {

// A loopback listener that takes connections and never answers: the
// handshake completes (the system queues them) and every request then waits
// for its time-out. Closing it breaks the connections still queued.
class SilentServer {
 public:
  SilentServer();
  ~SilentServer();
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  // 0 when the listener could not be opened.
  int port() const { return port_; }
  std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  int socket_ = -1;
  int port_ = 0;
};

}  // namespace test
