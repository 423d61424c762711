/*
 * Runs each call on its own thread and lists that thread until it is joined. Start first reaps
 * finished threads, then launches. A worker sets its flag under the mutex that Reap holds to read
 * it.
 */
#include "WorkerThreads.h"

namespace sheets {

WorkerThreads& WorkerThreads::Shared() {
  static WorkerThreads threads;
  return threads;
}

void WorkerThreads::Reap() {
  std::vector<std::thread> done;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = workers_.begin(); it != workers_.end();) {
      if (*it->finished) {
        done.push_back(std::move(it->thread));
        it = workers_.erase(it);
      } else {
        ++it;
      }
    }
  }
  for (std::thread& thread : done) thread.join();
}

void WorkerThreads::Start(std::shared_ptr<HttpCall> call,
                          std::function<void(HttpCall::Outcome&&)> done) {
  WorkerThreads& shared = Shared();
  shared.Reap();
  auto finished = std::make_shared<bool>(false);
  // Held until the worker is listed, so even a call that ends at once sets its flag only
  // afterwards.
  std::lock_guard<std::mutex> lock(shared.mutex_);
  std::thread thread([call, finished, done = std::move(done), &shared] {
    done(call->Run());
    std::lock_guard<std::mutex> lock(shared.mutex_);
    *finished = true;
  });
  shared.workers_.push_back({std::move(call), finished, std::move(thread)});
}

WorkerThreads::~WorkerThreads() {
  // Workers need the mutex to set their flag, so joining them with it held would deadlock.
  std::vector<Worker> workers;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    workers.swap(workers_);
  }
  // Cancelling all before the first join lets the calls wind down together.
  for (Worker& worker : workers) worker.call->Cancel();
  for (Worker& worker : workers) worker.thread.join();
}

}  // namespace sheets
