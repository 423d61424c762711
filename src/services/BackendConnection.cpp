/*
 * Adds the session's token to outgoing requests and moves the transport's callbacks onto the
 * main-thread queue. Replies lose the user id on the transport's side, before they are queued. The
 * mutex guards the token and user id, which are handed out as copies.
 */
#include "services/BackendConnection.h"

#include <atomic>
#include <utility>

namespace {

// A stream whose callbacks go through the main-thread queue; cancelling it
// also drops what is queued and not yet run.
class MainThreadStream : public BackendStream {
 public:
  // The flag is shared with the queued callbacks, so they can still read it after this object is
  // gone.
  explicit MainThreadStream(std::shared_ptr<std::atomic<bool>> live) : live_(std::move(live)) {}
  void Attach(std::shared_ptr<BackendStream> inner) { inner_ = std::move(inner); }
  void Cancel() override {
    *live_ = false;
    if (inner_) inner_->Cancel();
  }

 private:
  std::shared_ptr<std::atomic<bool>> live_;
  std::shared_ptr<BackendStream> inner_;
};

}  // namespace

BackendConnection::BackendConnection(std::shared_ptr<BackendTransport> transport,
                                     std::shared_ptr<MainThreadQueue> mainThread)
    : transport_(std::move(transport)), mainThread_(std::move(mainThread)) {}

void BackendConnection::Send(BackendRequest request, Done done) {
  if (request.token.empty()) request.token = token();
  std::shared_ptr<MainThreadQueue> queue = mainThread_;
  // Taken at sending time, so the reply is redacted for the user who asked even if another has
  // signed in since.
  std::string userId = this->userId();
  transport_->Send(std::move(request), [queue, userId, done = std::move(done)](BackendReply reply) {
    if (!done) return;
    reply.Redact(userId, "(user)");
    queue->Post([done, reply = std::move(reply)] { done(reply); });
  });
}

std::shared_ptr<BackendStream> BackendConnection::Open(BackendRequest request, OnEvent onEvent,
                                                       Done onEnd) {
  if (request.token.empty()) request.token = token();
  auto live = std::make_shared<std::atomic<bool>>(true);
  auto stream = std::make_shared<MainThreadStream>(live);
  std::shared_ptr<MainThreadQueue> queue = mainThread_;
  stream->Attach(transport_->Open(
      std::move(request),
      [queue, live, onEvent = std::move(onEvent)](const std::string& data) {
        // The flag is tested when the queued call runs, not when it is posted; an event queued
        // before Cancel is therefore dropped.
        queue->Post([live, onEvent, data] {
          if (*live && onEvent) onEvent(data);
        });
      },
      [queue, live, userId = this->userId(), onEnd = std::move(onEnd)](BackendReply reply) {
        reply.Redact(userId, "(user)");
        queue->Post([live, onEnd, reply = std::move(reply)] {
          if (*live && onEnd) onEnd(reply);
        });
      }));
  return stream;
}

void BackendConnection::SetToken(std::string token) {
  // The lock covers only the assignment; a request that has already copied the old token goes out
  // with it.
  std::lock_guard<std::mutex> lock(mutex_);
  token_ = std::move(token);
}

void BackendConnection::SetUserId(std::string userId) {
  std::lock_guard<std::mutex> lock(mutex_);
  userId_ = std::move(userId);
}

std::string BackendConnection::userId() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return userId_;
}

std::string BackendConnection::token() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return token_;
}
