#include "engine/ComponentIndex.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace engine {
namespace {

struct IndexState {
  bool stale = true;
  bool regatherAll = true;  // the step lists of every object are out of date
  std::vector<ComponentIndex::Entry> all;
  std::vector<Component*> withUpdate;
  std::vector<Component*> withLateUpdate;
  std::unordered_map<int, std::vector<Component*>> byClass;
};

IndexState& Index() {
  static IndexState state;
  return state;
}

template <class T>
void Append(std::vector<T>& to, const std::vector<T>& from) {
  to.insert(to.end(), from.begin(), from.end());
}

// Where the component lies in the tree order, as a key that sorts like it:
// the scene and each sibling place from the root down (plus one), then 0 and
// the component's place on its object, so an object's components come
// before its children's.
std::vector<int> TreePlace(const Component& component) {
  std::vector<int> place;
  const GameObject* object = component.gameObject();
  const auto& own = object->components();
  for (size_t i = 0; i < own.size(); ++i)
    if (own[i].get() == &component) place.push_back(static_cast<int>(i));
  place.push_back(0);
  for (const GameObject* o = object; o; o = o->parent()) place.push_back(o->GetSiblingIndex() + 1);
  place.push_back(object->scene() == SceneManager::activeScene() ? 1 : 2);
  std::reverse(place.begin(), place.end());
  return place;
}

}  // namespace

void ComponentIndex::Changed(GameObject* object) {
  IndexState& s = Index();
  s.stale = true;
  // A dirty object's ancestors are all dirty, so the climb can stop early.
  for (GameObject* o = object; o && !o->indexed_.dirty; o = o->parent_) o->indexed_.dirty = true;
}

void ComponentIndex::StepsChanged() {
  Index().stale = true;
  Index().regatherAll = true;
}

void ComponentIndex::Gather(GameObject& object, bool force) {
  Subtree& kept = object.indexed_;
  kept.dirty = false;
  kept.all.clear();
  kept.withUpdate.clear();
  kept.withLateUpdate.clear();
  for (const auto& c : object.components_) {
    kept.all.push_back({c.get(), c->class_});
    if (!object.active_) continue;
    if (c->class_->hasUpdate()) kept.withUpdate.push_back(c.get());
    if (c->class_->hasLateUpdate()) kept.withLateUpdate.push_back(c.get());
  }
  for (const auto& child : object.children_) {
    if (force || child->indexed_.dirty) Gather(*child, force);
    Append(kept.all, child->indexed_.all);
    if (!object.active_) continue;
    Append(kept.withUpdate, child->indexed_.withUpdate);
    Append(kept.withLateUpdate, child->indexed_.withLateUpdate);
  }
}

void ComponentIndex::Refresh() {
  IndexState& s = Index();
  if (!s.stale) return;
  const bool force = s.regatherAll;
  s.stale = false;
  s.regatherAll = false;
  s.byClass.clear();
  s.all.clear();
  s.withUpdate.clear();
  s.withLateUpdate.clear();
  for (Scene* scene : SceneManager::loadedScenes())
    for (int i = 0; i < scene->rootCount(); ++i) {
      GameObject& root = *scene->GetRoot(i);
      if (force || root.indexed_.dirty) Gather(root, force);
      Append(s.all, root.indexed_.all);
      Append(s.withUpdate, root.indexed_.withUpdate);
      Append(s.withLateUpdate, root.indexed_.withLateUpdate);
    }
}

const std::vector<ComponentIndex::Entry>& ComponentIndex::All() {
  Refresh();
  return Index().all;
}

const std::vector<Component*>& ComponentIndex::WithUpdate() {
  Refresh();
  return Index().withUpdate;
}

const std::vector<Component*>& ComponentIndex::WithLateUpdate() {
  Refresh();
  return Index().withLateUpdate;
}

void ComponentIndex::SortInTreeOrder(std::vector<Component*>& components) {
  if (components.size() < 2) return;
  std::vector<std::pair<std::vector<int>, Component*>> keyed;
  keyed.reserve(components.size());
  for (Component* c : components) keyed.push_back({TreePlace(*c), c});
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < keyed.size(); ++i) components[i] = keyed[i].second;
}

const std::vector<Component*>* ComponentIndex::Kept(int id) {
  Refresh();
  auto it = Index().byClass.find(id);
  return it == Index().byClass.end() ? nullptr : &it->second;
}

const std::vector<Component*>& ComponentIndex::Keep(int id, std::vector<Component*> list) {
  return Index().byClass[id] = std::move(list);
}

}  // namespace engine
