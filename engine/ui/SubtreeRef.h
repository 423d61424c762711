#pragma once

#include <optional>
#include <type_traits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {

// A control's reference to an object or a component, usually one inside the
// control's own subtree (a button's image, a scroll view's content). When
// Instantiate copies the control, the copy should point into the copied
// tree: the control's copy constructor calls RememberFrom with the original
// control's object, which notes where the target sits below it, and the
// copy's Awake calls ResolveIn, which finds the same place in the copy. A
// target outside the subtree is kept as it is.
template <class T>
class SubtreeRef {
 public:
  SubtreeRef() = default;
  SubtreeRef(T* target) : target_(target) {}

  T* get() const { return target_.get(); }
  void Set(T* target) {
    target_ = target;
    path_.reset();
  }

  void RememberFrom(const GameObject* originalOwner) {
    path_.reset();
    const GameObject* object = ObjectOf(target_.get());
    if (!object || !originalOwner) return;
    std::vector<int> path;
    for (const GameObject* o = object; o != originalOwner; o = o->parent()) {
      if (!o) return;  // outside the subtree
      path.insert(path.begin(), o->GetSiblingIndex());
    }
    index_ = IndexOn(*object);
    path_ = std::move(path);
  }

  void ResolveIn(GameObject& owner) {
    if (!path_) return;
    GameObject* object = &owner;
    for (int index : *path_) {
      object = object->GetChild(index);
      if (!object) break;
    }
    target_ = object ? Find(*object) : nullptr;
    path_.reset();
  }

 private:
  static const GameObject* ObjectOf(const GameObject* object) { return object; }
  static const GameObject* ObjectOf(const Component* component) {
    return component ? component->gameObject() : nullptr;
  }
  int IndexOn(const GameObject& object) const {
    if constexpr (std::is_same_v<T, GameObject>) {
      return 0;
    } else {
      std::vector<T*> all = object.GetComponents<T>();
      for (size_t i = 0; i < all.size(); ++i)
        if (all[i] == target_.get()) return static_cast<int>(i);
      return 0;
    }
  }
  T* Find(GameObject& object) const {
    if constexpr (std::is_same_v<T, GameObject>) {
      return &object;
    } else {
      std::vector<T*> all = object.GetComponents<T>();
      return index_ < static_cast<int>(all.size()) ? all[index_] : nullptr;
    }
  }

  Handle<T> target_;
  std::optional<std::vector<int>> path_;  // child indices from the owner
  int index_ = 0;                         // among the target object's components of type T
};

}  // namespace engine
