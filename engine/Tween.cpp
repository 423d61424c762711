/*
 * Carries a tween from its settings to its end, leaving what is shown to the subclass's Startup,
 * Render and RenderStart. Advance, for frame steps, and GoTo, for jumps and nested play, both lead
 * to Show, which turns a position into a loop and a time, renders them and runs the callbacks.
 * Callbacks may kill the tween, so killed_ is read again after they run. End marks the tween and
 * notifies TweenManager, whose sweep deletes it later.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/TweenManager.h"
#include "engine/TweenPool.h"

namespace engine {

Tween::Tween(float duration, Ease ease)
    : duration_(std::max(0.f, duration)),
      ease_(ease),
      overshoot_(DefaultEaseOvershoot(ease)),
      period_(DefaultEasePeriod(ease)) {}

void* Tween::operator new(size_t size) {
  return TweenPool::Allocate(size);
}

// The virtual destructor makes delete pass the derived type's size, so the pool gets back the size
// it was asked for.
void Tween::operator delete(void* block, size_t size) {
  TweenPool::Free(block, size);
}

Tween::Callbacks& Tween::callbacks() {
  if (!callbacks_) callbacks_ = std::make_unique<Callbacks>();
  return *callbacks_;
}

Tween* Tween::SetEase(Ease ease) {
  return SetEase(ease, DefaultEaseOvershoot(ease), DefaultEasePeriod(ease));
}

Tween* Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
  ease_ = ease;
  overshoot_ = overshootOrAmplitude;
  period_ = period;
  return this;
}

Tween* Tween::SetDelay(float seconds) {
  // Positions include the delay, so changing it after the start would shift the playing time.
  if (!started_) delay_ = std::max(0.f, seconds);
  return this;
}

Tween* Tween::SetLoops(int loops, LoopType type) {
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loopType_ = type;
  return this;
}

Tween* Tween::SetUpdate(bool independentOfTimeScale) {
  unscaled_ = independentOfTimeScale;
  return this;
}

Tween* Tween::SetRelative(bool relative) {
  relative_ = relative;
  return this;
}

Tween* Tween::From(bool) {
  Log::Warning("Tween: this kind of tween cannot play From");
  return this;
}

Tween* Tween::SetTarget(Object* target) {
  // The key stays comparable after the target is gone, the handle tells whether it still lives,
  // and hasTarget_ tells a dead target from none.
  targetKey_ = target;
  targetLife_ = Handle<Object>(target);
  hasTarget_ = target != nullptr;
  return this;
}

Tween* Tween::OnComplete(Callback callback) {
  callbacks().onComplete = std::move(callback);
  return this;
}

Tween* Tween::OnUpdate(Callback callback) {
  callbacks().onUpdate = std::move(callback);
  return this;
}

Tween* Tween::OnKill(Callback callback) {
  callbacks().onKill = std::move(callback);
  return this;
}

bool Tween::Nested(const char* action) const {
  if (!inSequence_) return false;
  Log::Warning(std::string("Tween: cannot ") + action + " a tween inside a sequence");
  return true;
}

void Tween::Pause() {
  if (!Nested("pause")) paused_ = true;
}

void Tween::Play() {
  if (!Nested("play")) paused_ = false;
}

void Tween::Kill(bool complete) {
  if (killed_ || Nested("kill")) return;
  if (complete && Finite() && TargetAlive()) {
    GoTo(EndPosition());
    if (killed_) return;  // OnComplete killed it
  }
  End();
}

void Tween::Complete() {
  if (killed_ || Nested("complete") || !Finite()) return;
  Kill(true);
}

void Tween::End() {
  // Set before onKill runs, so a Kill from inside that callback returns at once.
  killed_ = true;
  TweenManager::NoteEnded();
  if (!callbacks_) return;
  // Moved out and cleared first, so it cannot run twice.
  Callback onKill = std::move(callbacks_->onKill);
  callbacks_->onKill = nullptr;
  if (onKill) onKill();
}

void Tween::GoTo(double position) {
  if (killed_ || !TargetAlive()) return;
  Show(position);
}

void Tween::Show(double position) {
  position = std::max(0.0, position);
  if (Finite()) position = std::min(position, EndPosition());
  position_ = position;
  if (position < delay_) {
    // Before the start again (inside a sequence playing backwards).
    if (started_) RenderStart();
    completed_ = false;
    return;
  }
  if (!started_) {
    // Startup runs once only; later rewinds keep the captured start.
    started_ = true;
    Startup();
  }
  double local = position - delay_;
  int loop = 0;
  double time = 0;
  if (duration_ <= 0) {
    // With no duration there is nothing to divide by, so the last loop is shown directly.
    loop = EffectiveLoops() - 1;
  } else {
    quotientOf_ = local;
    quotientBy_ = duration_;
    quotient_ = local / duration_;
    loop = static_cast<int>(std::floor(quotient_));
    time = local - loop * duration_;
    // With duration 2 and 3 loops, local 5 gives loop 2 at time 1. Local 6 would give loop 3 at
    // time 0, so it is pulled back to loop 2 at time 2, the end of the last loop.
    if (Finite() && loop >= loops_) {
      loop = loops_ - 1;
      time = duration_;
    }
  }
  Render(loop, time);
  bool done = Finite() && position >= EndPosition();
  // Leaving the end clears the flag, so a nested tween played again can run onComplete again.
  if (!done) completed_ = false;
  if (killed_) return;
  if (callbacks_ && callbacks_->onUpdate) callbacks_->onUpdate();
  if (done && !completed_ && !killed_) {
    completed_ = true;
    if (callbacks_ && callbacks_->onComplete) callbacks_->onComplete();
  }
}

void Tween::Rewind() {
  // A tween that has not started has captured no start to show.
  if (!started_ || killed_ || !TargetAlive()) return;
  position_ = 0;
  completed_ = false;
  RenderStart();
}

bool Tween::Advance(double delta) {
  // Float frame steps add up to a hair under the end; count that as the end.
  constexpr double kEndTolerance = 1e-5;
  double position = position_ + delta;
  // Snapping to the exact end lets Show see the tween as done: with an end of 1, 0.999995 becomes
  // 1.
  if (Finite() && position >= EndPosition() - kEndTolerance) position = EndPosition();
  Show(position);
  return completed_;
}

}  // namespace engine
