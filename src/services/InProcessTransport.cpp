/*
 * Answers back-end requests by calling a service object that lives in the same process. Send
 * queues a request on the worker, where Execute turns it into one service call and the callback
 * gets the reply on that same thread. Open instead creates a stream that delivers its events from
 * a thread of its own. Streams are remembered through weak pointers under streamsMutex_, so the
 * destructor can cancel them and WaitIdle can poll them without keeping them alive.
 */
#include "services/InProcessTransport.h"

#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

#include "backend/Service.h"
#include "services/InProcessStream.h"

namespace {

// Picks the service method by op and passes on just the request fields that method takes. The
// result is moved into a BackendReply, so callers of the transport never handle the service's own
// reply type.
BackendReply Execute(backend::Service& service, const BackendRequest& request) {
  using Op = BackendRequest::Op;
  backend::Reply reply;
  const std::string& token = request.token;
  switch (request.op) {
    case Op::CreateProviderAccount:
      reply = service.CreateProviderAccount();
      break;
    case Op::SignInAnonymously:
      reply = service.SignInAnonymously();
      break;
    case Op::SignInWithProvider:
      reply = service.SignInWithProvider(request.body);
      break;
    case Op::LinkProvider:
      reply = service.LinkProvider(token, request.body);
      break;
    case Op::CurrentUser:
      reply = service.CurrentUser(token);
      break;
    case Op::UpdateProfile:
      reply = service.UpdateProfile(token, request.body);
      break;
    case Op::SignOut:
      reply = service.SignOut(token);
      break;
    case Op::ReadValue:
      reply = service.ReadValue(token, request.instance, request.target);
      break;
    case Op::WriteValue:
      reply = service.WriteValue(token, request.instance, request.target, request.body);
      break;
    case Op::RemoveValue:
      reply = service.RemoveValue(token, request.instance, request.target);
      break;
    case Op::CallFunction:
      reply = service.CallFunction(token, request.target, request.body);
      break;
    case Op::AppendLog:
      reply = service.AppendLog(token, request.target, request.body);
      break;
    case Op::LogEvent:
      reply = service.LogEvent(token, request.body);
      break;
    case Op::GetRemoteConfig:
      reply = service.GetRemoteConfig();
      break;
    case Op::PublishChat:
      reply = service.PublishChat(token, request.target, request.body);
      break;
    // A stream yields many events rather than one reply, so these two ops are turned down here.
    // With no default label, a compiler that checks enum switches can point out a new op without a
    // case.
    case Op::WatchValue:
    case Op::SubscribeChat:
      return BackendReply::NoAnswer("a stream is opened with Open");
  }
  BackendReply out;
  out.status = reply.status;
  out.body = std::move(reply.body);
  return out;
}

}  // namespace

InProcessTransport::InProcessTransport(std::shared_ptr<backend::Service> service)
    : service_(std::move(service)) {}

InProcessTransport::~InProcessTransport() {
  // Requests already posted finish first, since their callbacks may still open streams that the
  // list below must include.
  worker_.WaitIdle();
  std::vector<std::weak_ptr<InProcessStream>> streams;
  {
    std::lock_guard<std::mutex> lock(streamsMutex_);
    // The list is taken out under the lock but cancelled after it is released. Cancel waits for a
    // running callback, and a callback that calls Open needs streamsMutex_, so holding it here
    // could deadlock.
    streams.swap(streams_);
  }
  for (const std::weak_ptr<InProcessStream>& weak : streams)
    if (std::shared_ptr<InProcessStream> stream = weak.lock()) stream->Cancel();
}

std::shared_ptr<backend::Service> InProcessTransport::OpenService(const std::filesystem::path& file,
                                                                  std::string* error) {
  try {
    // The error code overload does not throw for a folder that cannot be made, and ec is not read.
    // A bare file name, whose parent path is empty, therefore still reaches the open below.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    return backend::Service::Open(file.string());
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return nullptr;
  }
}

void InProcessTransport::Send(BackendRequest request, Done done) {
  // The job captures its own shared pointer to the service instead of this, so the service lives
  // at least until the job has run.
  std::shared_ptr<backend::Service> service = service_;
  worker_.Post([service, request = std::move(request), done = std::move(done)] {
    BackendReply reply = Execute(*service, request);
    // This runs on the worker thread, so a callback that touches game state has to hand its work
    // to the main thread itself.
    if (done) done(std::move(reply));
  });
}

std::shared_ptr<BackendStream> InProcessTransport::Open(BackendRequest request, OnEvent onEvent,
                                                        OnEnd onEnd) {
  auto stream = std::make_shared<InProcessStream>(service_, std::move(request), std::move(onEvent),
                                                  std::move(onEnd));
  {
    std::lock_guard<std::mutex> lock(streamsMutex_);
    // Expired entries are dropped at each Open, which keeps the list from growing with every
    // stream ever opened.
    std::erase_if(streams_,
                  [](const std::weak_ptr<InProcessStream>& weak) { return weak.expired(); });
    streams_.push_back(stream);
  }
  // Started once it is listed and the lock is free, so no stream delivers events before WaitIdle
  // and the destructor can find it.
  stream->Start();
  return stream;
}

// Repeats until one pass finds the worker idle and each live stream caught up. A stream that is
// already gone counts as caught up. The lock is released before each sleep, so other threads can
// still call Open meanwhile.
void InProcessTransport::WaitIdle() {
  for (;;) {
    worker_.WaitIdle();
    bool caughtUp = true;
    {
      std::lock_guard<std::mutex> lock(streamsMutex_);
      for (const std::weak_ptr<InProcessStream>& weak : streams_)
        if (std::shared_ptr<InProcessStream> stream = weak.lock())
          if (!stream->CaughtUp()) caughtUp = false;
    }
    if (caughtUp) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}
