#pragma once

#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/Routine.h"

// One back-end call a screen waits for. The handlers it makes are given to
// the call and record the outcome; Wait is the screen's frame-stepped wait
// for it, with a time-out in seconds of game time when one is given. Once
// the wait has timed out, a late reply is ignored, so it cannot act on a
// screen that has moved on.
class ReplyWait : public std::enable_shared_from_this<ReplyWait> {
 public:
  enum class State { Waiting, Succeeded, Failed, TimedOut };

  static std::shared_ptr<ReplyWait> Make();

  std::function<void(const nlohmann::json& reply)> OnSuccess();
  std::function<void()> OnFailed();
  // For callbacks without a reply (the cloud save).
  std::function<void()> OnDone();

  // Ends when an outcome is in, or after `seconds` of game time (0 or less:
  // no limit). co_await ReplyWait::Wait(wait, 10).
  static engine::Routine Wait(std::shared_ptr<ReplyWait> wait, float seconds);

  State state() const { return state_; }
  bool done() const { return state_ != State::Waiting; }
  const nlohmann::json& reply() const { return reply_; }

 private:
  ReplyWait() = default;
  void Settle(State state, const nlohmann::json& reply);

  State state_ = State::Waiting;
  nlohmann::json reply_;
};
