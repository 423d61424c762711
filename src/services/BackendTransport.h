#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "services/BackendReply.h"
#include "services/BackendRequest.h"
#include "services/BackendStream.h"

// How the client reaches the back end: the service running inside the game
// or a server over HTTP. Requests are answered in the order they were sent,
// each exactly once, on a worker thread of the transport.
class BackendTransport {
 public:
  using Done = std::function<void(BackendReply)>;
  // The data of one event (JSON text).
  using OnEvent = std::function<void(const std::string& data)>;
  // Why the stream ended: a refusal when it was never opened, status 0 when
  // it was closed or the connection broke. Not called after Cancel.
  using OnEnd = std::function<void(BackendReply)>;

  virtual ~BackendTransport() = default;

  virtual void Send(BackendRequest request, Done done) = 0;
  // request.op is WatchValue or SubscribeChat.
  virtual std::shared_ptr<BackendStream> Open(BackendRequest request, OnEvent onEvent,
                                              OnEnd onEnd) = 0;
  // Blocks until every request sent so far has been answered and every
  // event the transport has received has been handed on (tests use it to
  // step frames deterministically).
  virtual void WaitIdle() = 0;
  // The same for at most limit (a server may never answer); true when idle.
  // A transport whose every request is answered at once may simply wait.
  virtual bool WaitIdleFor(std::chrono::milliseconds limit) {
    WaitIdle();
    return true;
  }
  // False once a request found the service unreachable, until one gets
  // through again.
  virtual bool reachable() const = 0;
  // Names the service, so a session kept on the device is only used with
  // the service that issued it.
  virtual std::string address() const = 0;
};
