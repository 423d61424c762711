#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Ease.h"
#include "engine/Object.h"

namespace engine {

// How a tween with several loops plays each one after the first: from the
// start again, back and forth, or onwards from where the last loop ended.
enum class LoopType { Restart, Yoyo, Incremental };

// One running animation. The TweenManager owns it (or the Sequence it was
// added to) and deletes it once it has ended or was killed, so the pointer
// that the Tweens functions return is for chaining settings right away; keep
// a TweenHandle to refer to the tween later. Settings take effect when set
// before the tween starts playing (the frame after it was made).
//
// Times: a tween waits its delay, captures its start value, then plays its
// duration once per loop. It advances on the frame loop by Time's scaled
// delta (or the unscaled one after SetUpdate(true)), times
// TweenManager::timeScale.
class Tween : public Object {
 public:
  using Callback = std::function<void()>;

  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;
  ~Tween() override = default;

  // Tweens live in the TweenPool, side by side for the frame's pass.
  static void* operator new(size_t size);
  static void operator delete(void* block, size_t size);

  // The ease with its default parameters, or with explicit ones (see
  // EaseValue). Value tweens start with OutQuad, sequences, shakes and
  // punches with Linear.
  Tween* SetEase(Ease ease);
  Tween* SetEase(Ease ease, float overshootOrAmplitude, float period = 0);
  Tween* SetDelay(float seconds);
  // Plays `loops` times in all; -1 loops for ever, 0 counts as 1.
  // Incremental on a sequence plays like Restart.
  Tween* SetLoops(int loops, LoopType type = LoopType::Restart);
  // true: advance by unscaled time, so Time's time scale (even 0) does not
  // slow it. TweenManager::timeScale still applies.
  Tween* SetUpdate(bool independentOfTimeScale);
  // The end value is an offset from the start value.
  Tween* SetRelative(bool relative = true);
  // Turns the tween around: it jumps to the given value now and plays back
  // to the current one. With `relative` the given value is an offset from the
  // current one.
  virtual Tween* From(bool relative = false);
  // What Kill(target) matches. The tween also stops, with no callbacks at
  // all, once the target has been destroyed; it never touches a dead target.
  // Transform tweens target their GameObject.
  Tween* SetTarget(Object* target);
  Tween* OnComplete(Callback callback);
  Tween* OnUpdate(Callback callback);
  // Runs once when the tween goes: killed, completed, or ended.
  Tween* OnKill(Callback callback);

  void Pause();
  void Play();
  // Stops the tween. With `complete` it first jumps to its end and runs
  // OnComplete (not for tweens that loop for ever: they have no end).
  void Kill(bool complete = false);
  // Jumps to the end, runs OnComplete, and ends the tween. Does nothing to a
  // tween that loops for ever.
  void Complete();

  // Not yet killed or ended.
  bool IsActive() const { return !killed_; }
  // Active and not paused (a tween waiting out its delay is playing).
  bool IsPlaying() const { return !killed_ && !paused_; }
  // One loop, without the delay.
  float Duration() const { return static_cast<float>(duration_); }
  float Delay() const { return static_cast<float>(delay_); }
  int Loops() const { return loops_; }
  // Seconds played since the start, delay included.
  float Elapsed() const { return static_cast<float>(position_); }
  const Object* target() const { return targetKey_; }

 protected:
  explicit Tween(float duration, Ease ease = Ease::OutQuad);

  // Called once, when the tween first gets past its delay.
  virtual void Startup() {}
  // Shows the state at `time` seconds (0 to the duration) into loop `loop`.
  virtual void Render(int loop, double time) = 0;
  // Shows the start again without callbacks (a sequence rewinding).
  virtual void RenderStart() { Render(0, 0); }
  // Stops nested tweens of the target (sequences).
  virtual void StopNested(const Object* target) {}

  // The eased fraction of loop `loop` at `time`, mirrored on the backward
  // loops of a yoyo.
  float EasedFraction(int loop, double time) const {
    float fraction = duration_ > 0 ? static_cast<float>(Quotient(time)) : 1.f;
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
    return EaseValue(ease_, fraction, overshoot_, period_);
  }
  // How many whole runs an incremental loop adds to the value.
  int LoopOffset(int loop) const { return loopType_ == LoopType::Incremental ? loop : 0; }
  bool started() const { return started_; }
  bool relative() const { return relative_; }
  bool killed() const { return killed_; }

  double duration_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;

 private:
  friend class Sequence;
  friend class TweenManager;

  // time / duration_, taken from the one Show worked out when it is the same
  // division (the first loop's time is the local time): one division less a frame.
  double Quotient(double time) const {
    return time == quotientOf_ && duration_ == quotientBy_ ? quotient_ : time / duration_;
  }
  bool Finite() const { return loops_ >= 0 || duration_ <= 0; }
  int EffectiveLoops() const { return loops_ < 0 ? 1 : loops_; }
  // Where the tween ends, delay included (finite tweens).
  double EndPosition() const { return delay_ + duration_ * EffectiveLoops(); }
  bool TargetAlive() const { return !hasTarget_ || static_cast<bool>(targetLife_); }
  // Shows the tween at `position` seconds from its start and runs its
  // callbacks.
  void GoTo(double position);
  // GoTo on a tween known to be active with its target alive.
  void Show(double position);
  // Back to the start of the first loop, quietly.
  void Rewind();
  // Plays on by `delta` seconds; true once the tween has reached its end.
  // Only for an active tween whose target is alive.
  bool Advance(double delta);
  // Marks the tween gone and runs OnKill.
  void End();
  bool Nested(const char* action) const;

  // Made only for a tween given a callback, so the rest stay small.
  struct Callbacks {
    Callback onComplete;
    Callback onUpdate;
    Callback onKill;
  };
  Callbacks& callbacks();

  // What the frame's pass reads comes first.
  Ease ease_;
  float overshoot_;
  float period_;
  double delay_ = 0;
  bool relative_ = false;
  bool unscaled_ = false;
  bool paused_ = false;
  bool started_ = false;
  bool completed_ = false;
  bool killed_ = false;
  bool inSequence_ = false;
  bool hasTarget_ = false;
  double position_ = 0;
  int64_t createdFrame_ = 0;
  // The last division Show made: quotientOf_ / quotientBy_ = quotient_.
  double quotientOf_ = -1;
  double quotientBy_ = 0;
  double quotient_ = 0;
  Handle<Object> targetLife_;
  const Object* targetKey_ = nullptr;
  std::unique_ptr<Callbacks> callbacks_;
};

}  // namespace engine
