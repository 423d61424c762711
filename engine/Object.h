#pragma once

#include <memory>

namespace engine {

// Base of everything the engine owns (objects and components). It carries a
// life token so that a Handle can tell a destroyed object from a live one.
class Object {
 public:
  Object() = default;
  // A copy is a new object with a life of its own.
  Object(const Object&) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() = default;

  std::weak_ptr<const char> LifeToken() const { return life_; }

 private:
  std::shared_ptr<const char> life_ = std::make_shared<const char>(0);
};

// A reference to an engine object that reads as empty once the object has
// been destroyed, so code can keep references across frames safely.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : object_(object) {
    if (object) life_ = object->LifeToken();
  }

  T* get() const { return life_.expired() ? nullptr : object_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  void reset() { *this = Handle(); }

 private:
  T* object_ = nullptr;
  std::weak_ptr<const char> life_;
};

// True when the object exists and has not been destroyed. Use it on Handles.
template <class T>
bool IsAlive(const Handle<T>& handle) {
  return static_cast<bool>(handle);
}

}  // namespace engine
