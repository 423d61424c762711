/*
 * Passes requests on to a wrapped transport unless a rule spoils them. Send and Open both ask
 * Match first, which records the request and picks the rule. One mutex guards the rules, the
 * record and the held answers, and it is not held while a caller's handler runs.
 */
#include "FaultyTransport.h"

#include <utility>

namespace test {

FaultyTransport::FaultyTransport(std::shared_ptr<BackendTransport> inner)
    : inner_(std::move(inner)) {}

void FaultyTransport::Add(Rule rule) {
  std::lock_guard<std::mutex> lock(mutex_);
  rules_.push_back(std::move(rule));
}

void FaultyTransport::FailFunction(const std::string& name, Fault fault, nlohmann::json body,
                                   int times) {
  Rule rule;
  rule.fault = fault;
  rule.op = BackendRequest::Op::CallFunction;
  rule.target = name;
  rule.body = std::move(body);
  rule.times = times;
  Add(std::move(rule));
}

// Only the rules go; recorded requests and held answers stay.
void FaultyTransport::Clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  rules_.clear();
}

void FaultyTransport::ReleaseHeld() {
  std::vector<std::function<void()>> held;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Swapped out first because a handler may send again, and Match locks the same mutex.
    held.swap(held_);
  }
  for (auto& release : held) release();
}

std::size_t FaultyTransport::heldCount() {
  std::lock_guard<std::mutex> lock(mutex_);
  return held_.size();
}

std::vector<BackendRequest> FaultyTransport::sent() {
  std::lock_guard<std::mutex> lock(mutex_);
  return sent_;
}

std::vector<nlohmann::json> FaultyTransport::CallsOf(const std::string& name) {
  std::vector<nlohmann::json> calls;
  for (const BackendRequest& request : sent())
    if (request.op == BackendRequest::Op::CallFunction && request.target == name)
      calls.push_back(request.body.value("data", nlohmann::json()));
  return calls;
}

// The first matching rule in order of adding wins, and a copy is returned. With `times` 2 it
// counts 2, 1, 0 and is then skipped; -1 is not counted down.
std::optional<FaultyTransport::Rule> FaultyTransport::Match(const BackendRequest& request) {
  std::lock_guard<std::mutex> lock(mutex_);
  sent_.push_back(request);
  for (Rule& rule : rules_) {
    if (rule.times == 0) continue;
    if (rule.op && *rule.op != request.op) continue;
    if (!rule.target.empty() && rule.target != request.target) continue;
    if (rule.instance && *rule.instance != request.instance) continue;
    if (rule.times > 0) --rule.times;
    return rule;
  }
  return std::nullopt;
}

void FaultyTransport::Send(BackendRequest request, Done done) {
  std::optional<Rule> rule = Match(request);
  if (!rule) {
    inner_->Send(std::move(request), std::move(done));
    return;
  }
  switch (rule->fault) {
    case Fault::Error:
      // Posted to the queue so that `done` does not run inside Send.
      failures_.Post([done] {
        BackendReply failed;
        failed.status = 500;
        failed.body = {{"error", {{"status", "INTERNAL"}, {"message", "injected failure"}}}};
        if (done) done(failed);
      });
      return;
    case Fault::NoAnswer:
      return;
    case Fault::Delay:
      // The service does carry out this request; only its answer waits for ReleaseHeld.
      inner_->Send(std::move(request), [this, done](BackendReply reply) {
        std::lock_guard<std::mutex> lock(mutex_);
        held_.push_back([done, reply] {
          if (done) done(reply);
        });
      });
      return;
    case Fault::Malformed: {
      nlohmann::json body = rule->body;
      inner_->Send(std::move(request), [done, body](BackendReply reply) {
        reply.body = body;
        if (done) done(reply);
      });
      return;
    }
  }
}

// Only Error spoils a stream: `onEnd` then runs before Open returns null. With another fault the
// stream opens as usual.
std::shared_ptr<BackendStream> FaultyTransport::Open(BackendRequest request, OnEvent onEvent,
                                                     OnEnd onEnd) {
  std::optional<Rule> rule = Match(request);
  if (rule && rule->fault == Fault::Error) {
    BackendReply refused;
    refused.status = 500;
    refused.body = {{"error", {{"status", "INTERNAL"}, {"message", "injected failure"}}}};
    if (onEnd) onEnd(refused);
    return nullptr;
  }
  return inner_->Open(std::move(request), std::move(onEvent), std::move(onEnd));
}

}  // namespace test
