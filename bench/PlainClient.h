#pragma once

#include <memory>
#include <string>

// One plain client of a loopback server on a kept-alive connection, blocking: the back-end
// benchmarks' player. Boost.Beast stays in its source, which the benchmark then need not compile.
class PlainClient {
 public:
  enum class Method { Get, Post, Put };

  explicit PlainClient(int port);
  ~PlainClient();
  PlainClient(const PlainClient&) = delete;
  PlainClient& operator=(const PlainClient&) = delete;

  // The status, or 0 when the connection broke.
  int Request(Method method, const std::string& target, const std::string& token,
              const std::string& body = std::string());
  const std::string& last() const { return last_; }

 private:
  struct Connection;
  std::unique_ptr<Connection> connection_;
  std::string last_;
};
