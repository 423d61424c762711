#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;

// A frame-stepped routine: a C++20 coroutine that waits with co_await on the
// awaitables below and is resumed by the loop at most once per frame, after
// the components' Update. Write routines as member functions or as functions
// taking their arguments by value: a lambda's captures die with the lambda.
//
// g++ 12 can destroy a temporary twice when it lives inside a co_await
// operand and owns memory: an aggregate awaiter with such members, or a
// lambda temporary whose captures own memory (a std::string, a container).
// The awaiters here have constructors, which avoids the first case. For the
// second, capture only `this`, pointers and numbers in a lambda written
// inside co_await, or name the awaiter first:
//   engine::WaitUntil ready([name] { return Loaded(name); });
//   co_await ready;
class Routine {
 public:
  struct promise_type {
    std::function<bool()> ready;      // the current wait; empty = ready now
    // A wait for a moment of game time (scaled or not), checked without
    // calling through `ready`: most routines wait on time every frame.
    enum class Clock : unsigned char { None, Scaled, Unscaled };
    Clock clock = Clock::None;
    double until = 0;
    std::unique_ptr<Routine> child;   // a routine this one waits for
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept
      : handle_(std::exchange(other.handle_, {})), begun_(other.begun_) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }
  // The moment of game time the routine waits for, when its current wait is
  // one (and not a condition or another routine): until then a Step does
  // nothing, so the scheduler keeps it and passes the routine by.
  struct TimedWait {
    promise_type::Clock clock = promise_type::Clock::None;
    double until = 0;
  };
  TimedWait CurrentTimedWait() const;
  bool Done() const { return !handle_ || handle_.done(); }
  // Runs the routine until its next wait, or steps the routine it waits for.
  // Returns true once the routine has finished.
  bool Step();
  // Runs the first part, up to the first wait (as starting a routine does).
  void Begin();

  // co_await another routine: it starts at once and the caller continues in
  // the frame that routine finishes.
  bool await_ready() noexcept;
  bool await_suspend(Handle parent);
  void await_resume() {}

 private:
  void Resume();
  Handle handle_;
  bool begun_ = false;
};

// Waits until the next frame's routine step.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { h.promise().ready = nullptr; }
  void await_resume() const noexcept {}
};

// Waits a number of frames (1 is the next frame).
struct WaitFrames {
  // A constructor, not an aggregate: WaitFrames(n) and WaitFrames{n} both compile everywhere.
  explicit WaitFrames(int n = 1) : frames(n) {}
  int frames = 1;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    int left = frames - 1;
    h.promise().ready = [left]() mutable { return left-- <= 0; };
  }
  void await_resume() const noexcept {}
};

// Waits seconds of scaled game time; at time scale 0 it stands still.
struct WaitForSeconds {
  // A constructor, not an aggregate: parenthesised aggregate initialisation is accepted by
  // g++ but not by clang 14, so both spellings must mean this.
  explicit WaitForSeconds(float s = 0) : seconds(s) {}
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits seconds of unscaled time.
struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float s = 0) : seconds(s) {}
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits until the condition holds, checked once per frame.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h) const { h.promise().ready = condition; }
  void await_resume() const noexcept {}
};

// Waits while the condition holds, checked once per frame.
struct WaitWhile {
  explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h) const {
    auto c = condition;
    h.promise().ready = [c] { return !c(); };
  }
  void await_resume() const noexcept {}
};

// Identifies a started routine, for stopping it.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

// Owns every running routine and steps them once per frame in start order.
class RoutineScheduler {
 public:
  static RoutineHandle Start(Component* owner, Routine routine);
  static void Stop(RoutineHandle handle);
  static void StopAll(const Component* owner);
  static bool IsRunning(RoutineHandle handle);
  static size_t Count();
  static void StepAll();
  static void Clear();
};

}  // namespace engine
