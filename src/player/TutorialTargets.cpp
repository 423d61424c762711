/*
 * Keeps one shared registry of callbacks that tell the tutorial arrow where its controls are,
 * which step an open screen runs, where the arrow itself is and whether a screen is open. Owners
 * install callbacks by name, and each query runs the installed one at that moment, so no position
 * or visibility is cached here. PositionOf and IsShowing both go through Find, and a finder
 * usually builds its answer with Of. An engine reset empties the registry, after which owners have
 * to install again.
 */
#include "player/TutorialTargets.h"

#include <map>

#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/Transform.h"

namespace {

struct Registry {
  std::map<std::string, TutorialTargets::Finder> finders;
  std::map<std::string, std::function<void()>> steps;
  std::function<engine::Transform*()> arrow;
  std::function<bool()> screenOpen;
};

// The reset hook is registered once, on the first call. It assigns an empty Registry into the same
// static object, so references handed out earlier stay valid.
Registry& TargetsState() {
  static Registry state;
  static const bool hooked = (engine::Loop::AddResetHook([] { state = Registry(); }), true);
  (void)hooked;
  return state;
}

}  // namespace

void TutorialTargets::Install(const std::string& name, Finder finder) {
  if (finder)
    TargetsState().finders[name] = std::move(finder);
  else
    TargetsState().finders.erase(name);
}

std::optional<TutorialTarget> TutorialTargets::Find(const std::string& name) {
  auto it = TargetsState().finders.find(name);
  if (it == TargetsState().finders.end()) return std::nullopt;
  // A copy: a finder may install others while it runs.
  Finder finder = it->second;
  return finder();
}

std::optional<engine::Vec3> TutorialTargets::PositionOf(const std::string& name) {
  auto target = Find(name);
  if (!target) return std::nullopt;
  return target->position;
}

bool TutorialTargets::IsShowing(const std::string& name) {
  auto target = Find(name);
  return target && target->isShowing;
}

void TutorialTargets::InstallStep(const std::string& screen, std::function<void()> step) {
  if (step)
    TargetsState().steps[screen] = std::move(step);
  else
    TargetsState().steps.erase(screen);
}

bool TutorialTargets::RunStep(const std::string& screen) {
  auto it = TargetsState().steps.find(screen);
  if (it == TargetsState().steps.end()) return false;
  // Copied out before the call, because a step that installs or removes its own screen's entry
  // would otherwise destroy the function while it runs.
  auto step = it->second;
  step();
  return true;
}

void TutorialTargets::SetArrow(std::function<engine::Transform*()> arrow) {
  TargetsState().arrow = std::move(arrow);
}

engine::Transform* TutorialTargets::Arrow() {
  return TargetsState().arrow ? TargetsState().arrow() : nullptr;
}

void TutorialTargets::SetScreenOpenTest(std::function<bool()> test) {
  TargetsState().screenOpen = std::move(test);
}

bool TutorialTargets::IsScreenOpen() {
  return TargetsState().screenOpen && TargetsState().screenOpen();
}

// Only a null object gives no target; an inactive one still gives its position, with isShowing
// false.
std::optional<TutorialTarget> TutorialTargets::Of(const engine::GameObject* object) {
  if (!object) return std::nullopt;
  const engine::Transform& transform = object->transform();
  engine::Vec3 position = transform.position();
  // A control's middle, whatever its pivot.
  if (transform.isRect()) {
    engine::Vec2 middle = transform.worldRect().center();
    position = {middle.x, middle.y, position.z};
  }
  return TutorialTarget{position, object->activeInHierarchy()};
}

std::optional<TutorialTarget> TutorialTargets::Of(const engine::Transform* transform) {
  if (!transform) return std::nullopt;
  return Of(transform->gameObject());
}
