/*
 * Passes a component's changes of state on to Lifecycle and its routines to RoutineScheduler, with
 * the component as their owner. The base Update and LateUpdate are reached when a class has no
 * override, and they report that to its ComponentClass.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Lifecycle.h"

namespace engine {

Component::~Component() { Lifecycle::ComponentGone(*this); }

void Component::Update() {
  if (class_) class_->LackUpdate();
}

void Component::LateUpdate() {
  if (class_) class_->LackLateUpdate();
}

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Lifecycle::ComponentEnabledChanged(*this);
}

// The object pointer is tested before use, so a component that is not attached counts as inactive.
bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // As in a component engine, an inactive component cannot start routines.
  if (!isActiveAndEnabled()) return {};
  return RoutineScheduler::Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
  if (handle) RoutineScheduler::Stop(handle);
  handle = {};
}

void Component::StopAllRoutines() { RoutineScheduler::StopAll(this); }

}  // namespace engine
