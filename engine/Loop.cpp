/*
 * Runs one frame as a fixed order of engine steps, and repeats it a set number of times or against
 * the steady clock until told to stop. The order in Step matters: components update before
 * routines and tweens, LateUpdate sees the results of both, and the destroy requests of these
 * steps are carried out before the frame-end hook runs.
 */
#include "engine/Loop.h"

#include <chrono>
#include <thread>
#include <vector>

#include "engine/Lifecycle.h"
#include "engine/QuitSignal.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"

namespace engine {
namespace {

struct LoopState {
  std::function<void()> frameEnd;
  std::vector<std::function<void()>> resetHooks;
};

LoopState& State() {
  static LoopState state;
  return state;
}

}  // namespace

void Loop::Step(double unscaledDelta) {
  Time::Advance(unscaledDelta);
  SceneManager::StepLoads();
  Lifecycle::RunStartAndUpdate();
  RoutineScheduler::StepAll();
  TweenManager::Update();
  Lifecycle::RunLateUpdate();
  Lifecycle::FlushDestroyed();
  if (State().frameEnd) State().frameEnd();
}

void Loop::RunFrames(int frames, double step) {
  for (int i = 0; i < frames && !QuitSignal::received(); ++i) Step(step);
}

void Loop::RunRealtime(const std::function<bool()>& keepRunning, double maxStep) {
  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  while (!QuitSignal::received() && keepRunning()) {
    auto now = clock::now();
    double delta = std::chrono::duration<double>(now - last).count();
    last = now;
    // A long stall becomes one short step: with maxStep 0.1, a gap of 0.5 s advances time by 0.1.
    Step(delta > maxStep ? maxStep : delta);
  }
}

void Loop::SetFrameEndHook(std::function<void()> hook) { State().frameEnd = std::move(hook); }

void Loop::AddResetHook(std::function<void()> hook) {
  State().resetHooks.push_back(std::move(hook));
}

void Loop::Reset() {
  SceneManager::UnloadAll();
  Lifecycle::Clear();
  RoutineScheduler::Clear();
  TweenManager::KillAll();
  // The hooks stay registered, so they run again at the next Reset.
  for (auto& hook : State().resetHooks) hook();
  Time::Reset();
  Time::SetTimeScale(1);
}

}  // namespace engine
