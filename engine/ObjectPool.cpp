/*
 * Lends out GameObjects and takes them back, moving a handle between two lists: active_ while an
 * object is out, inactive_ while it is parked under the root. Both lists hold Handles, so an
 * object deleted elsewhere reads as null; such entries are left out of the counts and pruned when
 * Take or ReturnAll next goes through their list.
 */
#include "engine/ObjectPool.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {
namespace {

// An object whose destruction was requested can still exist until the end of the frame; it counts
// as dead here so that Take does not hand it out.
GameObject* Live(const Handle<GameObject>& handle) {
  GameObject* object = handle.get();
  return object && !object->destroyRequested() ? object : nullptr;
}

}  // namespace

ObjectPool::ObjectPool(const GameObject& original, GameObject* root)
    : original_(&original), name_(original.name()), root_(root) {}

ObjectPool::ObjectPool(Factory factory, std::string name, GameObject* root)
    : factory_(std::move(factory)), name_(std::move(name)), root_(root) {}

void ObjectPool::Prune(std::vector<Handle<GameObject>>& list) {
  std::erase_if(list, [](const Handle<GameObject>& h) { return Live(h) == nullptr; });
}

GameObject* ObjectPool::Root() {
  // The root is made on first need, and again if the old one was destroyed.
  if (!Live(root_)) root_ = GameObject::Create(name_ + " Pool");
  return root_.get();
}

GameObject* ObjectPool::Make(GameObject* parent) {
  GameObject* object = nullptr;
  if (factory_) {
    object = factory_(parent);
  } else if (const GameObject* original = original_.get()) {
    object = GameObject::Instantiate(*original, parent);
  }
  if (!object) Log::Warning("ObjectPool " + name_ + ": could not make a new object");
  return object;
}

GameObject* ObjectPool::Take(GameObject* parent) {
  Prune(inactive_);
  GameObject* object = nullptr;
  if (!inactive_.empty()) {
    object = inactive_.back().get();
    inactive_.pop_back();
    object->SetParent(parent, false);
  } else {
    object = Make(parent);
    if (!object) return nullptr;
  }
  // Activation comes after the reparenting, so a reused object becomes active already in its new
  // place.
  object->SetActive(true);
  active_.push_back(object);
  return object;
}

void ObjectPool::Return(GameObject* object) {
  if (!object) return;
  auto it = std::find_if(active_.begin(), active_.end(),
                         [object](const Handle<GameObject>& h) { return h.get() == object; });
  if (it == active_.end()) {
    Log::Warning("ObjectPool " + name_ + ": " + object->name() + " is not out of this pool");
    return;
  }
  active_.erase(it);
  // A doomed object leaves active_ but is not parked.
  if (object->destroyRequested()) return;
  object->SetActive(false);
  object->SetParent(Root(), false);
  inactive_.push_back(object);
}

void ObjectPool::ReturnAll() {
  Prune(active_);
  // Return erases from active_, so the loop walks a copy.
  std::vector<Handle<GameObject>> taken = active_;
  for (const Handle<GameObject>& handle : taken) Return(handle.get());
}

int ObjectPool::activeCount() const {
  return static_cast<int>(
      std::count_if(active_.begin(), active_.end(), [](const auto& h) { return Live(h); }));
}

int ObjectPool::inactiveCount() const {
  return static_cast<int>(
      std::count_if(inactive_.begin(), inactive_.end(), [](const auto& h) { return Live(h); }));
}

}  // namespace engine
