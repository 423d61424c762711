#pragma once

#include <memory>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;

// A behaviour attached to a GameObject. The engine calls, in this order:
// Awake once when the object is first active; OnEnable each time it becomes
// active and enabled; Start once before its first Update; Update and
// LateUpdate every frame while active and enabled; OnDisable when it stops
// being so; OnDestroy once when it is destroyed (if Awake ran).
class Component : public Object {
 public:
  Component() = default;
  // A copy carries the settings, not the life: it is attached and woken anew.
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool destroyRequested() const { return destroyRequested_; }

  // Routines belong to their component: they stop when it is disabled or
  // destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

  // Copy for GameObject::Instantiate. Components that can be copied derive
  // from Cloneable<T>; the others are left out of the copy with a warning.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Lifecycle;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
  bool destroyRequested_ = false;
};

// Gives a component class the copy that Instantiate needs.
template <class Derived, class Base = Component>
class Cloneable : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace engine
