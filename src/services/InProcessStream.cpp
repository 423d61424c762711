/*
 * Delivers a watch or chat subscription from a backend::Service in the same process, on a thread
 * that pulls events from it and calls onEvent_, then onEnd_. callbackMutex_ is held around the
 * callbacks and mutex_ around the progress fields, so CaughtUp can be asked while a callback runs.
 */
#include "services/InProcessStream.h"

#include <chrono>
#include <utility>

#include "backend/Service.h"

InProcessStream::InProcessStream(std::shared_ptr<backend::Service> service, BackendRequest request,
                                 BackendTransport::OnEvent onEvent, BackendTransport::OnEnd onEnd)
    : service_(std::move(service)),
      request_(std::move(request)),
      onEvent_(std::move(onEvent)),
      onEnd_(std::move(onEnd)) {}

InProcessStream::~InProcessStream() { cancelled_ = true; }

void InProcessStream::Start() {
  std::shared_ptr<InProcessStream> self = shared_from_this();
  thread_.Start([self] { self->Run(); });
}

void InProcessStream::Cancel() {
  cancelled_ = true;
  std::shared_ptr<backend::Subscription> events;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // If Run has not stored events_ yet, nothing is closed here; Run checks cancelled_ after
    // storing it and closes the subscription itself.
    events = events_;
  }
  if (events) events->Close();
  // Called from one of this stream's own callbacks, the flag is enough.
  if (thread_.IsCurrent()) return;
  // Waits for a callback under way; a later one checks cancelled_ under this mutex and is skipped.
  std::lock_guard<std::mutex> wait(callbackMutex_);
}

bool InProcessStream::CaughtUp() const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!settled_) return false;
  if (ended_ || !events_) return true;
  // A closed subscription is caught up once its end has been handed on.
  return !events_->closed() && delivered_ >= events_->accepted();
}

void InProcessStream::Run() {
  backend::Stream stream =
      request_.op == BackendRequest::Op::WatchValue
          ? service_->WatchValue(request_.token, request_.instance, request_.target)
          : service_->SubscribeChat(request_.token, request_.target);
  if (!stream.reply.ok() || !stream.events) {
    BackendReply refused;
    refused.status = stream.reply.status;
    refused.body = stream.reply.body;
    {
      std::lock_guard<std::mutex> wait(callbackMutex_);
      if (!cancelled_ && onEnd_) onEnd_(refused);
    }
    // Settled only after onEnd_ has run, so CaughtUp stays false while the refusal is being handed
    // on.
    std::lock_guard<std::mutex> lock(mutex_);
    settled_ = ended_ = true;
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    events_ = stream.events;
    settled_ = true;
  }
  if (cancelled_) stream.events->Close();
  while (!cancelled_) {
    // The 200 ms limit lets the loop look at cancelled_ again even when no event comes.
    std::optional<backend::StreamEvent> event = stream.events->Next(std::chrono::milliseconds(200));
    if (event) {
      {
        std::lock_guard<std::mutex> wait(callbackMutex_);
        if (!cancelled_ && onEvent_) onEvent_(event->data);
      }
      std::lock_guard<std::mutex> lock(mutex_);
      // Counted after the callback has returned: with 3 events accepted, CaughtUp stays false
      // until the third has been handled.
      ++delivered_;
      continue;
    }
    // Looked at only when Next gave nothing, so events it still returns go out before the end.
    if (stream.events->closed()) {
      {
        std::lock_guard<std::mutex> wait(callbackMutex_);
        if (!cancelled_ && onEnd_)
          onEnd_(BackendReply::NoAnswer(stream.events->overflowed() ? "fell behind" : "closed"));
      }
      break;
    }
  }
  std::lock_guard<std::mutex> lock(mutex_);
  ended_ = true;
}
