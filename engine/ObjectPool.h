#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {

// Keeps GameObjects that appear often (effects, numbers, list rows) for
// reuse instead of destroying them. Take hands out a parked object, or makes
// a new one from the template or the factory; Return deactivates an object
// and parks it under the pool's root. Objects destroyed from outside are
// dropped from the pool without a word. The pool does not own the objects:
// they live in the scene tree like any other.
class ObjectPool {
 public:
  using Factory = std::function<GameObject*(GameObject* parent)>;

  // Copies of `original` (GameObject::Instantiate). The template must outlive
  // the pool's need for new objects. Parked objects go under `root`, or under
  // a new root object named after the template.
  explicit ObjectPool(const GameObject& original, GameObject* root = nullptr);
  // Objects from the factory, which makes one under the given parent.
  ObjectPool(Factory factory, std::string name, GameObject* root = nullptr);

  // An active object under `parent` (nullptr: a root of the scene it is in).
  // Local
  // placement is kept as the object was made or returned. nullptr when a new
  // object was needed and the template or factory could not give one.
  GameObject* Take(GameObject* parent);
  // Deactivates the object and parks it. Objects not taken from this pool
  // are left alone.
  void Return(GameObject* object);
  void ReturnAll();

  // Taken and not returned (still alive).
  int activeCount() const;
  // Parked and ready for Take (still alive).
  int inactiveCount() const;
  GameObject* root() const { return root_.get(); }

 private:
  GameObject* Make(GameObject* parent);
  GameObject* Root();
  static void Prune(std::vector<Handle<GameObject>>& list);

  Handle<const GameObject> original_;
  Factory factory_;
  std::string name_;
  Handle<GameObject> root_;
  std::vector<Handle<GameObject>> active_;
  std::vector<Handle<GameObject>> inactive_;
};

}  // namespace engine
