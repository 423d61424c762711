#include "engine/TweenManager.h"

#include <algorithm>
#include <vector>

#include "engine/Loop.h"
#include "engine/Time.h"
#include "engine/Tween.h"

namespace engine {
namespace {

struct ManagerState {
  // Released tweens leave an empty slot, so indices stay valid mid-update.
  std::vector<std::unique_ptr<Tween>> tweens;
  bool updating = false;
  // Some tween ended or left its slot since the last sweep; until then a sweep finds nothing.
  bool ended = false;
  bool resetHookAdded = false;
};

ManagerState& State() {
  static ManagerState state;
  return state;
}

void EnsureResetHook() {
  ManagerState& state = State();
  if (state.resetHookAdded) return;
  state.resetHookAdded = true;
  Loop::AddResetHook([] { TweenManager::timeScale = 1; });
}

void Sweep() {
  ManagerState& state = State();
  if (!state.ended) return;
  state.ended = false;
  auto& tweens = state.tweens;
  std::erase_if(tweens, [](const auto& t) { return !t || !t->IsActive(); });
}

}  // namespace

Tween* TweenManager::Add(std::unique_ptr<Tween> tween) {
  EnsureResetHook();
  ManagerState& state = State();
  tween->createdFrame_ = Time::frameCount();
  state.tweens.push_back(std::move(tween));
  return state.tweens.back().get();
}

void TweenManager::Update() {
  ManagerState& state = State();
  Sweep();
  int64_t frame = Time::frameCount();
  state.updating = true;
  // Both steps stay the same through the frame.
  const double scaledDelta = Time::deltaTime();
  const double unscaledDelta = Time::unscaledDeltaTime();
  // Tweens added during the pass wait for the next frame.
  size_t count = state.tweens.size();
  for (size_t i = 0; i < count; ++i) {
    Tween* tween = state.tweens[i].get();
    if (!tween || !tween->IsActive() || tween->createdFrame_ == frame) continue;
    if (!tween->TargetAlive()) {
      tween->killed_ = true;  // quietly: its callbacks may refer to the target
      state.ended = true;
      continue;
    }
    if (tween->paused_) continue;
    double delta = (tween->unscaled_ ? unscaledDelta : scaledDelta) * timeScale;
    if (delta <= 0) continue;
    if (tween->Advance(delta) && tween->IsActive()) tween->End();
  }
  state.updating = false;
  Sweep();
}

int TweenManager::Kill(const Object* target, bool complete) {
  if (!target) return 0;
  int killed = 0;
  auto& tweens = State().tweens;
  // Not the tweens that OnKill callbacks make meanwhile.
  size_t count = tweens.size();
  for (size_t i = 0; i < count; ++i) {
    Tween* tween = tweens[i].get();
    if (!tween || !tween->IsActive()) continue;
    tween->StopNested(target);
    if (tween->targetKey_ != target) continue;
    tween->Kill(complete);
    ++killed;
  }
  return killed;
}

void TweenManager::KillAll() {
  EnsureResetHook();
  ManagerState& state = State();
  for (auto& tween : state.tweens)
    if (tween) tween->killed_ = true;
  state.ended = true;
  if (!state.updating) state.tweens.clear();
}

void TweenManager::NoteEnded() {
  State().ended = true;
}

int TweenManager::ActiveCount() {
  int count = 0;
  for (const auto& tween : State().tweens)
    if (tween && tween->IsActive()) ++count;
  return count;
}

std::unique_ptr<Tween> TweenManager::Release(Tween* tween) {
  for (auto& slot : State().tweens) {
    if (slot.get() != tween) continue;
    if (!tween->IsActive() || tween->started_ || tween->position_ > 0) return nullptr;
    State().ended = true;
    return std::move(slot);
  }
  return nullptr;
}

}  // namespace engine
