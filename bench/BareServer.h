#pragma once

#include <cstddef>
#include <memory>

// The yardstick: a bare Boost.Beast server with as many threads as ours,
// answering every request at once with a fixed reply of the size of a
// cloud-save read. It does no routing, no JSON and no storage, so what it
// answers is the most the client, the sockets and Beast allow here.
class BareServer {
 public:
  explicit BareServer(std::size_t threads);
  ~BareServer();
  BareServer(const BareServer&) = delete;
  BareServer& operator=(const BareServer&) = delete;

  int port() const;

 private:
  struct Loop;
  std::unique_ptr<Loop> loop_;
};
