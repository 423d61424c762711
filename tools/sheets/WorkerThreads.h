#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "HttpCall.h"

namespace sheets {

// The threads the frame-stepped sheet client sends its requests on. A thread
// runs one call; finished threads are joined when the next one starts, and
// at exit every call still running is cancelled and its thread joined, so no
// thread outlives the program's teardown.
class WorkerThreads {
 public:
  // Runs call on a new thread, then done (on that thread) with its outcome.
  static void Start(std::shared_ptr<HttpCall> call,
                    std::function<void(HttpCall::Outcome&&)> done);

 private:
  struct Worker {
    std::shared_ptr<HttpCall> call;
    std::shared_ptr<bool> finished;  // written under the mutex
    std::thread thread;
  };
  WorkerThreads() = default;
  ~WorkerThreads();
  static WorkerThreads& Shared();
  void Reap();

  std::mutex mutex_;
  std::vector<Worker> workers_;
};

}  // namespace sheets
