#pragma once

#include <chrono>
#include <string>

namespace test {

// A plain TCP connection on loopback for requests no HTTP client would
// send: bytes as they are, read back with a time-out.
class RawSocket {
 public:
  explicit RawSocket(int port);
  ~RawSocket();
  RawSocket(const RawSocket&) = delete;
  RawSocket& operator=(const RawSocket&) = delete;

  bool connected() const { return fd_ >= 0; }
  bool Send(const std::string& bytes);
  // What arrives until the server closes or `wait` passes without a byte.
  std::string ReadAll(std::chrono::milliseconds wait);
  // What arrives within `wait`, however long the stream goes on.
  std::string ReadFor(std::chrono::milliseconds wait);
  // True when the server closed the connection within `wait`.
  bool ClosedWithin(std::chrono::milliseconds wait);

 private:
  int fd_ = -1;
};

// The status of an HTTP response text ("HTTP/1.1 401 ..." gives 401), 0
// when there is none; and its body.
int StatusOf(const std::string& response);
std::string BodyOf(const std::string& response);

}  // namespace test
