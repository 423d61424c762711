#pragma once

#include <string>
#include <typeinfo>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

// Base of the long-lived scene managers: one static accessor that finds the
// one object of type T in the loaded scenes and runs its one-time set-up.
// A second object of the same type destroys itself when it is created. The
// accessor never creates an object; a scene without one is a set-up fault.
template <class T>
class Singleton : public engine::Component {
 public:
  // The registered object, found and set up on demand; null (with an error
  // logged) when no loaded scene holds one.
  static T* Instance() {
    CreateInstance();
    T* found = _instance.get();
    if (!found) {
      // Appended, not chained with +: g++ 12 misreads the chained temporaries as out of bounds.
      std::string message = "Singleton: no active object of type ";
      message.append(typeid(T).name()).append(" in the loaded scenes");
      engine::Log::Error(message);
    }
    return found;
  }

  // True when an object is registered or can be found, without logging.
  static bool Exists() {
    CreateInstance();
    return static_cast<bool>(_instance);
  }

  bool initialized = false;

 protected:
  static void CreateInstance() {
    if (_instance) return;
    _instance = engine::FindObjectOfType<T>();
    T* found = _instance.get();
    Singleton<T>* base = found;  // Initialize may be protected in T
    if (base && !base->initialized) {
      base->Initialize();
      base->initialized = true;
    }
  }

  // The creation step: register, or destroy this duplicate's whole object.
  // Overrides call this first.
  void Awake() override {
    if (!_instance) {
      CreateInstance();
      return;
    }
    if (engine::FindObjectsOfType<T>().size() >= 2) engine::GameObject::Destroy(gameObject());
  }

  // The one-time set-up of the registered object.
  virtual void Initialize() {}

 private:
  static inline engine::Handle<T> _instance;
};
