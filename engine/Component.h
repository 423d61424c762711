#pragma once

#include <memory>
#include <type_traits>

#include "engine/ComponentClass.h"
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
  ~Component() override;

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
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Lifecycle;
  friend class ComponentIndex;
  template <class T>
  friend T* ComponentCast(Component* component);

  // The defaults note that the class has no such step, so the frame stops
  // calling it; private, so no override can call them as a base step.
  virtual void Update();
  virtual void LateUpdate();

  GameObject* gameObject_ = nullptr;
  ComponentClass* class_ = nullptr;  // set when attached
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool waitingStart_ = false;  // listed to start at the next frame
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
  bool destroyRequested_ = false;
};

// The component as a T, or null: a table look-up once the component's class
// has been asked about T (T may be an interface a component implements).
template <class T>
T* ComponentCast(Component* component) {
  ComponentClass* kind = component->class_;
  if (!kind) return dynamic_cast<T*>(component);
  const int id = ComponentClass::IdOf<std::remove_cv_t<T>>();
  int verdict = kind->Verdict(id);
  if (verdict == 0) {
    T* cast = dynamic_cast<T*>(component);
    verdict = cast ? 1 : -1;
    kind->Learn(id, cast != nullptr,
                cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(component)
                     : 0);
  }
  if (verdict < 0) return nullptr;
  if constexpr (std::is_base_of_v<Component, T>) {
    return static_cast<T*>(component);
  } else {
    // An interface: its part of the object lies at the same place in every
    // object of the class.
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + kind->Offset(id));
  }
}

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
