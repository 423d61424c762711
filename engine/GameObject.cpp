/*
 * Builds, copies, moves, switches and searches the scene tree. One unique_ptr, in the parent's
 * children_ or the scene's roots_, owns each object, so a move to another list takes it out with
 * Detach and pushes it into the new one, while parent_ and scene_ are plain pointers that must be
 * changed to match. ComponentIndex is told of moves and switches, and activeInHierarchy_ is
 * brought up to date before Lifecycle hears that an object went on or off.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/ComponentIndex.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace engine {
namespace {

// Empty pieces are dropped, so "/Canvas//Panel/" gives "Canvas" and "Panel".
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    if (slash > start) parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

uint64_t parentChangeCount = 0;

}  // namespace

uint64_t GameObject::parentChanges() { return parentChangeCount; }

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
  // The constructor is private, so std::make_unique could not call it.
  std::unique_ptr<GameObject> object(new GameObject(name));
  GameObject* raw = object.get();
  if (parent) {
    raw->parent_ = parent;
    // A new object's own flag is on, so the parent's state alone decides this one.
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(object));
  } else {
    Scene& scene = SceneManager::EnsureActiveScene();
    raw->scene_ = &scene;
    scene.roots_.push_back(std::move(object));
  }
  return raw;
}

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent) {
  Lifecycle::Batch batch;
  GameObject* copy = Create(original.name_ + "(Clone)", parent);
  copy->transform_.CopyFrom(original.transform_);
  // Copy children before the root's own flag so nothing wakes half-built.
  bool active = original.active_;
  // Set directly, not through SetActive, so nothing is reported yet. Children created below take
  // over the inactive state from this object.
  copy->active_ = false;
  copy->activeInHierarchy_ = false;
  for (const auto& component : original.components_) {
    if (auto clone = component->Clone())
      copy->Attach(std::move(clone));
    else
      Log::Warning("Instantiate: a component of " + original.name_ + " cannot be copied");
  }
  for (const auto& child : original.children_) {
    GameObject* childCopy = Instantiate(*child, copy);
    // Takes off the "(Clone)" that the recursive call added, so paths inside the copy match those
    // of the original.
    childCopy->name_ = child->name_;
  }
  // If the original was off, this returns at once because the flag is already false. Otherwise the
  // state spreads down to the children, which have their own flags back by now.
  copy->SetActive(active);
  return copy;
}

void GameObject::Destroy(GameObject* object) {
  if (object) Lifecycle::RequestDestroy(*object);
}

void GameObject::Destroy(Component* component) {
  if (component) Lifecycle::RequestDestroy(*component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  if (object->parent_) {
    Log::Warning("DontDestroyOnLoad only works for root objects: " + object->name_);
    return;
  }
  Scene* target = SceneManager::dontDestroyOnLoadScene();
  if (object->scene_ == target) return;
  // Has to happen before scene_ changes, because Detach finds the list that holds a root through
  // scene_.
  std::unique_ptr<GameObject> owned = object->Detach();
  object->scene_ = target;
  target->roots_.push_back(std::move(owned));
  ComponentIndex::Placed(*object);
}

GameObject* GameObject::Find(const std::string& path) {
  std::vector<std::string> parts = SplitPath(path);
  if (parts.empty()) return nullptr;
  for (Scene* scene : SceneManager::loadedScenes()) {
    for (GameObject* root : scene->GetRootGameObjects()) {
      // Each root with the first name is tried, so an inactive "Canvas" does not hide an active
      // one after it. Below a root only the first child of each name is followed.
      if (root->name_ != parts[0]) continue;
      GameObject* found = root;
      for (size_t i = 1; found && i < parts.size(); ++i) {
        GameObject* next = nullptr;
        for (const auto& child : found->children_)
          if (child->name_ == parts[i]) {
            next = child.get();
            break;
          }
        found = next;
      }
      if (found && found->activeInHierarchy()) return found;
    }
  }
  return nullptr;
}

bool GameObject::RefreshActiveInHierarchy() {
  bool was = activeInHierarchy_;
  bool now = active_ && (!parent_ || parent_->activeInHierarchy_);
  if (now != was) SetActiveInHierarchy(now);
  return was;
}

void GameObject::SetActiveInHierarchy(bool active) {
  activeInHierarchy_ = active;
  // Children switched off themselves stay off, and so does their tree.
  for (const auto& child : children_)
    if (child->active_ && child->activeInHierarchy_ != active) child->SetActiveInHierarchy(active);
}

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  ComponentIndex::Switched(*this);
  // Switching on an object under an inactive parent changes only its own flag: the state is false
  // before and after, so Lifecycle is not called.
  bool wasActive = RefreshActiveInHierarchy();
  bool isActive = activeInHierarchy_;
  if (!wasActive && isActive) Lifecycle::Activate(*this);
  if (wasActive && !isActive) Lifecycle::Deactivate(*this);
}

Scene* GameObject::scene() const {
  const GameObject* root = this;
  while (root->parent_) root = root->parent_;
  return root->scene_;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
  return parent_ ? parent_->children_ : scene()->roots_;
}

std::unique_ptr<GameObject> GameObject::Detach() {
  auto& list = Siblings();
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == this; });
  std::unique_ptr<GameObject> owned = std::move(*it);
  // Runs while the object's parent_, scene_ and slot in the list are still the old ones. The
  // caller must store the returned pointer, since dropping it deletes the object and its tree.
  ComponentIndex::Leaving(*this);
  list.erase(it);
  return owned;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // Walks up from the new parent. Without this check a cycle would cut the tree off from its scene
  // and leave it owning itself. Passing the object itself is caught at the first step.
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) {
      Log::Error("SetParent: " + name_ + " cannot become a child of its own descendant");
      return;
    }
  // World values and the scene are read first, as they depend on the old parent.
  Vec3 worldPosition = transform_.position();
  float worldRotation = transform_.rotation();
  Vec3 worldScale = transform_.lossyScale();
  Scene* oldScene = scene();

  std::unique_ptr<GameObject> owned = Detach();
  if (parent) {
    parent_ = parent;
    scene_ = nullptr;
    parent->children_.push_back(std::move(owned));
  } else {
    parent_ = nullptr;
    // An object that loses its parent becomes a root of the scene it was in, which need not be the
    // active one.
    scene_ = oldScene;
    oldScene->roots_.push_back(std::move(owned));
  }
  ComponentIndex::Placed(*this);
  ++parentChangeCount;
  bool wasActive = RefreshActiveInHierarchy();
  if (worldPositionStays) {
    transform_.SetPosition(worldPosition);
    transform_.SetRotation(worldRotation);
    Vec3 parentScale = parent ? parent->transform_.lossyScale() : Vec3::One();
    // A world scale of 2 under a parent scaled by 4 becomes 0.5. A parent scale of 0 cannot be
    // divided out, so the world value is kept.
    auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
    transform_.SetLocalScale({divide(worldScale.x, parentScale.x),
                              divide(worldScale.y, parentScale.y),
                              divide(worldScale.z, parentScale.z)});
  }
  // Lifecycle is called last, so code it runs finds the object in its final place.
  bool isActive = activeInHierarchy_;
  if (!wasActive && isActive) Lifecycle::Activate(*this);
  if (wasActive && !isActive) Lifecycle::Deactivate(*this);
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index].get();
}

int GameObject::GetSiblingIndex() const {
  const auto& list = Siblings();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = Siblings();
  int current = GetSiblingIndex();
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (current == index) return;
  std::unique_ptr<GameObject> owned = std::move(list[current]);
  list.erase(list.begin() + current);
  ComponentIndex::Leaving(*this);
  // The index counts places after the removal, so it is the final one: moving A to 2 in A, B, C, D
  // gives B, C, A, D.
  list.insert(list.begin() + index, std::move(owned));
}

GameObject* GameObject::FindChild(const std::string& path) const {
  const GameObject* found = this;
  for (const std::string& part : SplitPath(path)) {
    const GameObject* next = nullptr;
    for (const auto& child : found->children_)
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    if (!next) return nullptr;
    found = next;
  }
  // A path with no names in it, such as "/", never leaves this object and gives null.
  return found == this ? nullptr : const_cast<GameObject*>(found);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  // The owner and class are filled in and the component stored before the index and Lifecycle see
  // it, so GetComponent can already find it.
  component->gameObject_ = this;
  component->class_ = &ComponentClass::Of(*component);
  Component& raw = *component;
  components_.push_back(std::move(component));
  ComponentIndex::Attached(raw);
  Lifecycle::ComponentAdded(raw);
}

// Only sets flags, on the whole tree and its components; nothing is freed here.
void GameObject::MarkDestroyRequested() {
  destroyRequested_ = true;
  for (auto& component : components_) component->destroyRequested_ = true;
  for (auto& child : children_) child->MarkDestroyRequested();
}

}  // namespace engine
