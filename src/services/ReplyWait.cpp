/*
 * Records one outcome of a back-end call and lets a coroutine wait for it. Each handler holds a
 * shared reference, so the object lives as long as the call keeps its handlers.
 */
#include "services/ReplyWait.h"

#include "engine/Time.h"

std::shared_ptr<ReplyWait> ReplyWait::Make() {
  return std::shared_ptr<ReplyWait>(new ReplyWait());
}

void ReplyWait::Settle(State state, const nlohmann::json& reply) {
  // The first outcome wins: a second handler call changes neither the state nor the stored reply.
  if (state_ != State::Waiting) return;
  state_ = state;
  reply_ = reply;
}

std::function<void(const nlohmann::json&)> ReplyWait::OnSuccess() {
  std::shared_ptr<ReplyWait> self = shared_from_this();
  return [self](const nlohmann::json& reply) { self->Settle(State::Succeeded, reply); };
}

std::function<void()> ReplyWait::OnFailed() {
  std::shared_ptr<ReplyWait> self = shared_from_this();
  return [self] { self->Settle(State::Failed, nullptr); };
}

std::function<void()> ReplyWait::OnDone() {
  std::shared_ptr<ReplyWait> self = shared_from_this();
  return [self] { self->Settle(State::Succeeded, nullptr); };
}

engine::Routine ReplyWait::Wait(std::shared_ptr<ReplyWait> wait, float seconds) {
  double deadline = engine::Time::timeAsDouble() + seconds;
  engine::WaitUntil settled{[wait, seconds, deadline] {
    return wait->done() || (seconds > 0 && engine::Time::timeAsDouble() > deadline);
  }};
  co_await settled;
  // An outcome that is in when the wait ends wins over the deadline; only a state still Waiting
  // becomes TimedOut.
  if (!wait->done()) wait->state_ = State::TimedOut;
}
