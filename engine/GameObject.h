#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/ComponentClass.h"
#include "engine/ComponentIndex.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {

class Scene;

// A node of the scene tree: a name, an active flag, a transform, components
// and children. A parent owns its children and a scene owns its roots.
// Destroy takes effect at the end of the frame.
class GameObject : public Object {
 public:
  // Creates an object under the parent, or as a root of the active scene.
  static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
  // Copies a template with its children and copyable components. The copy's
  // components wake once the whole copy exists.
  static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
  static void Destroy(GameObject* object);
  static void Destroy(Component* component);
  // Moves a root object into the scene that survives scene loads.
  static void DontDestroyOnLoad(GameObject* object);
  // Finds an active object by path from a root ("Canvas/Panel/Button").
  static GameObject* Find(const std::string& path);
  // Counts the moves of objects to another parent, so code that keeps what it
  // found above an object can tell when to look again.
  static uint64_t parentChanges();

  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  bool activeSelf() const { return active_; }
  // Kept up to date as objects are switched and moved, so reading it is cheap.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool destroyRequested() const { return destroyRequested_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  GameObject* parent() const { return parent_; }
  Scene* scene() const;
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  // Finds a descendant by relative path, active or not.
  GameObject* FindChild(const std::string& path) const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (T* t = ComponentCast<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (T* t = ComponentCast<T>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_)
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_)
      if (T* t = ComponentCast<T>(c.get())) out.push_back(t);
    for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    GetComponentsInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Visits this object and its descendants, depth first, parents first.
  template <class F>
  void ForEachInTree(F&& visit) {
    visit(*this);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInTree(visit);
  }

 private:
  friend class Scene;
  friend class SceneManager;
  friend class Lifecycle;
  friend class Transform;
  friend class ComponentIndex;

  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Component> component);
  // Takes this object out of its parent's or scene's list.
  std::unique_ptr<GameObject> Detach();
  std::vector<std::unique_ptr<GameObject>>& Siblings() const;
  void MarkDestroyRequested();
  // Sets the kept state of this tree from the flags and the parent's state;
  // returns the state before.
  bool RefreshActiveInHierarchy();
  void SetActiveInHierarchy(bool active);

  std::string name_;
  bool active_ = true;
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
  Transform transform_;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // for roots; children ask their root
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  ComponentIndex::Subtree indexed_;
};

}  // namespace engine
