/*
 * Implements a blocking loopback connection with poll-based time-outs. The constructor connects,
 * and a failure leaves `fd_` at -1, a state every method checks before it touches the socket. The
 * three readers share one poll and recv loop but differ in how they spend the time given and in
 * what ending means to them. Two free functions then cut the status and body out of the text read.
 */
#include "RawSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test {

RawSocket::RawSocket(int port) {
  fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

RawSocket::~RawSocket() {
  if (fd_ >= 0) ::close(fd_);
}

bool RawSocket::Send(const std::string& bytes) {
  std::size_t sent = 0;
  while (fd_ >= 0 && sent < bytes.size()) {
    // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a closed
    // peer into an error instead of a SIGPIPE that would end the test process.
    ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return fd_ >= 0;
}

std::string RawSocket::ReadAll(std::chrono::milliseconds wait) {
  std::string got;
  char chunk[4096];
  while (fd_ >= 0) {
    pollfd ready{fd_, POLLIN, 0};
    // The full wait starts anew for each chunk.
    if (::poll(&ready, 1, static_cast<int>(wait.count())) <= 0) break;
    ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
    if (n <= 0) break;
    got.append(chunk, static_cast<std::size_t>(n));
  }
  return got;
}

std::string RawSocket::ReadFor(std::chrono::milliseconds wait) {
  std::string got;
  char chunk[4096];
  auto end = std::chrono::steady_clock::now() + wait;
  while (fd_ >= 0) {
    // The time left shrinks towards one fixed end, so steady traffic cannot prolong the read.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd ready{fd_, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
    ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
    if (n <= 0) break;
    got.append(chunk, static_cast<std::size_t>(n));
  }
  return got;
}

bool RawSocket::ClosedWithin(std::chrono::milliseconds wait) {
  char chunk[4096];
  auto end = std::chrono::steady_clock::now() + wait;
  while (fd_ >= 0) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd ready{fd_, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
    ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
    // Bytes read before this are dropped. A reset counts as closed just like an orderly end.
    if (n <= 0) return true;
  }
  return true;
}

int StatusOf(const std::string& response) {
  // The prefix is 9 characters long and the code 3, hence at least 12.
  if (response.rfind("HTTP/1.1 ", 0) != 0 || response.size() < 12) return 0;
  return std::stoi(response.substr(9, 3));
}

std::string BodyOf(const std::string& response) {
  std::size_t end = response.find("\r\n\r\n");
  return end == std::string::npos ? std::string() : response.substr(end + 4);
}

}  // namespace test
