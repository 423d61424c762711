#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "services/BackendTransport.h"
#include "services/MainThreadQueue.h"

// What the parts of the back-end client share: the transport, the bearer
// token of the signed-in session, and the queue that brings completions to
// the main thread. Replies come in on the transport's worker thread and are
// handed to the main thread there; every callback given here runs on the
// main thread, when the owner drains the queue. Error texts come without
// the user id, so they can go to the debug log.
class BackendConnection {
 public:
  using Done = std::function<void(const BackendReply&)>;
  using OnEvent = std::function<void(const std::string& data)>;

  BackendConnection(std::shared_ptr<BackendTransport> transport,
                    std::shared_ptr<MainThreadQueue> mainThread);

  // Sends with the session's token (unless the request carries one).
  void Send(BackendRequest request, Done done);
  // Opens a watch or subscription with the session's token. Its callbacks
  // never run once the stream is cancelled, not even those already queued.
  std::shared_ptr<BackendStream> Open(BackendRequest request, OnEvent onEvent, Done onEnd);

  void SetToken(std::string token);
  std::string token() const;
  // The signed-in user, whose id is taken out of the replies' error texts.
  void SetUserId(std::string userId);
  std::string userId() const;

  BackendTransport& transport() const { return *transport_; }
  const std::shared_ptr<BackendTransport>& sharedTransport() const { return transport_; }
  MainThreadQueue& mainThread() const { return *mainThread_; }

 private:
  std::shared_ptr<BackendTransport> transport_;
  std::shared_ptr<MainThreadQueue> mainThread_;
  mutable std::mutex mutex_;
  std::string token_;
  std::string userId_;
};
