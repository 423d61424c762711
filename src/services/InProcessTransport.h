#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "services/BackendTransport.h"
#include "services/WorkerQueue.h"

namespace backend {
class Service;
}

class InProcessStream;

// The transport of a game with no server set: the back end runs inside the
// game, on its own SQLite file in the data folder. Requests run one at a
// time on a worker thread, as they would over the network, so the game
// never waits on the service during a frame. Several transports may share
// one service (tests put two devices on it).
class InProcessTransport : public BackendTransport {
 public:
  explicit InProcessTransport(std::shared_ptr<backend::Service> service);
  ~InProcessTransport() override;

  // The service on the file, created when missing; null (with the reason in
  // error) when the file cannot be opened.
  static std::shared_ptr<backend::Service> OpenService(const std::filesystem::path& file,
                                                       std::string* error);

  void Send(BackendRequest request, Done done) override;
  std::shared_ptr<BackendStream> Open(BackendRequest request, OnEvent onEvent,
                                      OnEnd onEnd) override;
  void WaitIdle() override;
  bool reachable() const override { return true; }
  std::string address() const override { return "in-process"; }

  const std::shared_ptr<backend::Service>& service() const { return service_; }

 private:
  std::shared_ptr<backend::Service> service_;
  std::mutex streamsMutex_;
  std::vector<std::weak_ptr<InProcessStream>> streams_;
  // Last, so the worker stops before the rest goes.
  WorkerQueue worker_;
};
