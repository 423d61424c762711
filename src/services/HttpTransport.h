#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "services/BackendAddress.h"
#include "services/BackendTransport.h"
#include "services/WorkerQueue.h"

class HttpConnection;
class HttpStream;

// The transport of a game pointed at a back-end server: JSON over HTTP, the
// routes of the back end's protocol, one connection kept open on a worker
// thread for requests and one per stream (server-sent events). Going away
// (the game quitting) it gives what was sent a short while to be answered,
// then answers the rest as not sent, so a server that never answers costs
// the player no more than that.
class HttpTransport : public BackendTransport {
 public:
  // How long the final save may take at quit.
  static constexpr std::chrono::milliseconds kQuitDeadline{3000};

  // "http://host:port" (the scheme may be left out); none, with the reason
  // in error, for anything else.
  static std::shared_ptr<HttpTransport> Connect(const std::string& address, std::string* error);

  explicit HttpTransport(BackendAddress address);
  ~HttpTransport() override;

  void Send(BackendRequest request, Done done) override;
  std::shared_ptr<BackendStream> Open(BackendRequest request, OnEvent onEvent,
                                      OnEnd onEnd) override;
  void WaitIdle() override { worker_.WaitIdle(); }
  bool WaitIdleFor(std::chrono::milliseconds limit) override {
    return worker_.WaitIdleFor(limit);
  }
  bool reachable() const override { return reachable_; }
  std::string address() const override { return origin_; }

  // The method and route of a request, e.g. {"GET", "/v1/db/1/user_data/abc"}.
  static std::pair<std::string, std::string> Route(const BackendRequest& request);

 private:
  BackendReply Execute(const BackendRequest& request);

  BackendAddress address_;
  std::string origin_;
  std::unique_ptr<HttpConnection> connection_;  // used on the worker thread only
  std::atomic<bool> reachable_{true};
  std::atomic<bool> closing_{false};  // past the quit deadline: nothing more is sent
  std::mutex streamsMutex_;
  std::vector<std::weak_ptr<HttpStream>> streams_;
  WorkerQueue worker_;
};
