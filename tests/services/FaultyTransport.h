#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "services/BackendTransport.h"
#include "services/WorkerQueue.h"

namespace test {

// Wraps a transport and spoils chosen requests: a failure (the request
// never reaches the service), the answer held back until the test releases
// it, no answer at all, or a reply whose body is replaced. Every request is
// recorded.
class FaultyTransport : public BackendTransport {
 public:
  enum class Fault { Error, Delay, NoAnswer, Malformed };
  struct Rule {
    Fault fault = Fault::Error;
    std::optional<BackendRequest::Op> op = {};  // any when empty
    std::string target = {};                    // any when empty
    std::optional<int> instance = {};           // any when empty
    nlohmann::json body = nullptr;              // the body of a malformed reply
    int times = -1;                        // -1: every matching request
  };

  explicit FaultyTransport(std::shared_ptr<BackendTransport> inner);

  void Add(Rule rule);
  // Spoils the next `times` calls of a function.
  void FailFunction(const std::string& name, Fault fault, nlohmann::json body = nullptr,
                    int times = -1);
  void Clear();
  // Hands the held answers on (on this thread).
  void ReleaseHeld();
  std::size_t heldCount();
  std::vector<BackendRequest> sent();
  // The "data" of every call of this function, oldest first.
  std::vector<nlohmann::json> CallsOf(const std::string& name);

  void Send(BackendRequest request, Done done) override;
  std::shared_ptr<BackendStream> Open(BackendRequest request, OnEvent onEvent,
                                      OnEnd onEnd) override;
  void WaitIdle() override {
    inner_->WaitIdle();
    failures_.WaitIdle();
  }
  bool reachable() const override { return inner_->reachable(); }
  std::string address() const override { return inner_->address(); }

 private:
  std::optional<Rule> Match(const BackendRequest& request);

  std::shared_ptr<BackendTransport> inner_;
  std::mutex mutex_;
  std::vector<Rule> rules_;
  std::vector<BackendRequest> sent_;
  std::vector<std::function<void()>> held_;
  WorkerQueue failures_;  // answers the failed requests, like a transport would
};

}  // namespace test
