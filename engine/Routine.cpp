#include "engine/Routine.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
    begun_ = other.begun_;
  }
  return *this;
}

Routine::~Routine() {
  // Cleared so that a second destruction (see the note on co_await in the
  // header) does not destroy the frame again.
  if (handle_) handle_.destroy();
  handle_ = {};
}

void Routine::Resume() {
  handle_.promise().ready = nullptr;
  handle_.promise().clock = promise_type::Clock::None;
  handle_.resume();
  if (handle_.done() && handle_.promise().error) {
    try {
      std::rethrow_exception(handle_.promise().error);
    } catch (const std::exception& e) {
      Log::Error(std::string("routine failed: ") + e.what());
    } catch (...) {
      Log::Error("routine failed with an unknown error");
    }
    handle_.promise().error = nullptr;
  }
}

void Routine::Begin() {
  if (!handle_ || begun_) return;
  begun_ = true;
  Resume();
}

bool Routine::Step() {
  if (Done()) return true;
  if (!begun_) {
    Begin();
    return Done();
  }
  auto& promise = handle_.promise();
  if (promise.child) {
    if (!promise.child->Step()) return false;
    promise.child.reset();
    Resume();
    return Done();
  }
  switch (promise.clock) {
    case promise_type::Clock::Scaled:
      if (Time::timeAsDouble() < promise.until) return false;
      break;
    case promise_type::Clock::Unscaled:
      if (Time::unscaledTimeAsDouble() < promise.until) return false;
      break;
    case promise_type::Clock::None:
      if (promise.ready && !promise.ready()) return false;
      break;
  }
  Resume();
  return Done();
}

Routine::TimedWait Routine::CurrentTimedWait() const {
  if (!handle_ || !begun_ || handle_.done()) return {};
  const promise_type& promise = handle_.promise();
  if (promise.child) return {};
  return {promise.clock, promise.until};
}

bool Routine::await_ready() noexcept {
  Begin();
  return Done();
}

bool Routine::await_suspend(Handle parent) {
  parent.promise().ready = nullptr;
  parent.promise().clock = promise_type::Clock::None;
  parent.promise().child = std::make_unique<Routine>(std::move(*this));
  return true;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  h.promise().ready = nullptr;
  h.promise().clock = Routine::promise_type::Clock::Scaled;
  h.promise().until = Time::timeAsDouble() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  h.promise().ready = nullptr;
  h.promise().clock = Routine::promise_type::Clock::Unscaled;
  h.promise().until = Time::unscaledTimeAsDouble() + seconds;
}

namespace {

struct Entry {
  uint64_t id;
  const Component* owner;
  Routine routine;
  int64_t lastFrame;  // the frame of its last step, so it steps once a frame
  bool stopped = false;
  Routine::TimedWait wait;  // the routine's wait as its last step left it
};

// True while the entry's routine waits for a moment that has not come, read
// from the entry alone so that waiting routines cost no visit to their frames.
bool StillWaiting(const Entry& e) {
  switch (e.wait.clock) {
    case Routine::promise_type::Clock::Scaled:
      return Time::timeAsDouble() < e.wait.until;
    case Routine::promise_type::Clock::Unscaled:
      return Time::unscaledTimeAsDouble() < e.wait.until;
    case Routine::promise_type::Clock::None:
      return false;
  }
  return false;
}

struct SchedulerState {
  std::vector<Entry> entries;
  uint64_t nextId = 1;
  int running = 0;  // > 0 while StepAll walks the list
  bool finished = false;  // some entry was stopped or ran to its end
  // How many entries each owner has, so stopping a component's routines
  // costs nothing when it has none.
  std::unordered_map<const Component*, int> owned;
};

SchedulerState& State() {
  static SchedulerState state;
  return state;
}

void Compact() {
  SchedulerState& s = State();
  if (!s.finished) return;
  s.finished = false;
  s.entries.erase(std::remove_if(s.entries.begin(), s.entries.end(),
                                 [&s](const Entry& e) {
                                   if (!e.stopped && !e.routine.Done()) return false;
                                   auto it = s.owned.find(e.owner);
                                   if (it != s.owned.end() && --it->second == 0) s.owned.erase(it);
                                   return true;
                                 }),
                  s.entries.end());
}

}  // namespace

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine.valid()) return {};
  SchedulerState& s = State();
  uint64_t id = s.nextId++;
  // The first part runs at once, as when a routine is started in Update.
  routine.Begin();
  if (routine.Done()) return {id};
  Routine::TimedWait wait = routine.CurrentTimedWait();
  s.entries.push_back(Entry{id, owner, std::move(routine), Time::frameCount(), false, wait});
  ++s.owned[owner];
  return {id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  SchedulerState& s = State();
  for (Entry& e : s.entries)
    if (e.id == handle.id) {
      e.stopped = true;
      s.finished = true;
    }
  if (s.running == 0) Compact();
}

void RoutineScheduler::StopAll(const Component* owner) {
  SchedulerState& s = State();
  if (s.owned.find(owner) == s.owned.end()) return;
  for (Entry& e : s.entries)
    if (e.owner == owner) {
      e.stopped = true;
      s.finished = true;
    }
  if (s.running == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) {
  for (const Entry& e : State().entries)
    if (e.id == handle.id) return !e.stopped && !e.routine.Done();
  return false;
}

size_t RoutineScheduler::Count() {
  size_t n = 0;
  for (const Entry& e : State().entries)
    if (!e.stopped && !e.routine.Done()) ++n;
  return n;
}

void RoutineScheduler::StepAll() {
  SchedulerState& s = State();
  int64_t frame = Time::frameCount();
  ++s.running;
  // Routines started while stepping are appended and wait for the next frame;
  // index access because the vector may grow.
  for (size_t i = 0; i < s.entries.size(); ++i) {
    if (s.entries[i].stopped || s.entries[i].lastFrame == frame) continue;
    s.entries[i].lastFrame = frame;
    if (StillWaiting(s.entries[i])) continue;
    // Move out while it runs: it may start or stop routines.
    Routine routine = std::move(s.entries[i].routine);
    if (routine.Step()) s.finished = true;
    s.entries[i].wait = routine.CurrentTimedWait();
    s.entries[i].routine = std::move(routine);
  }
  --s.running;
  Compact();
}

void RoutineScheduler::Clear() {
  State().entries.clear();
  State().owned.clear();
  State().finished = false;
}

}  // namespace engine
