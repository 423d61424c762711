#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "services/BackendTransport.h"
#include "services/StreamThread.h"

namespace backend {
class Service;
class Subscription;
}  // namespace backend

// One watch or chat subscription on the in-process service: a thread that
// opens it and hands each event on as it is queued.
class InProcessStream : public BackendStream, public std::enable_shared_from_this<InProcessStream> {
 public:
  InProcessStream(std::shared_ptr<backend::Service> service, BackendRequest request,
                  BackendTransport::OnEvent onEvent, BackendTransport::OnEnd onEnd);
  ~InProcessStream() override;

  void Start();
  void Cancel() override;
  // Opened (or refused), every queued event handed on, and its end too
  // once it has ended.
  bool CaughtUp() const;

 private:
  void Run();

  std::shared_ptr<backend::Service> service_;
  BackendRequest request_;
  BackendTransport::OnEvent onEvent_;
  BackendTransport::OnEnd onEnd_;
  std::atomic<bool> cancelled_{false};
  mutable std::mutex mutex_;
  std::shared_ptr<backend::Subscription> events_;
  bool settled_ = false;  // the open was answered
  bool ended_ = false;
  std::uint64_t delivered_ = 0;
  std::mutex callbackMutex_;  // held while a callback runs, so Cancel waits for it
  StreamThread thread_;  // last, so it is joined before the rest goes
};
