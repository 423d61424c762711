/*
 * Answers which components the loaded scenes hold, and which have per-frame steps, from lists that
 * are put together again only when asked for after a change. A change marks the objects from the
 * changed place up to the root dirty and sets a stale flag for the whole; the next request
 * regathers the dirty objects and joins the lists of the roots. Marking stops at the first object
 * already dirty, which relies on a dirty object having only dirty ancestors. Look-ups by class are
 * kept apart and dropped when a component that may match comes, goes or moves.
 */
#include "engine/ComponentIndex.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace engine {
namespace {

// found counts only while valid is set: dropping a look-up clears the flag and leaves the old
// pointers in the list.
struct ClassLookUp {
  bool valid = false;
  std::vector<Component*> found;
};

struct IndexState {
  bool membersStale = true;
  bool stepsStale = true;
  bool regatherSteps = true;  // the step lists of every object are out of date
  std::vector<ComponentIndex::Entry> all;
  std::vector<Component*> withUpdate;
  std::vector<Component*> withLateUpdate;
  std::vector<ClassLookUp> byClass;  // by class id
  // Stamp of the latest pass over classes. It is raised before use, so the first pass is 1 and
  // differs from the 0 that each class starts with.
  uint64_t passes = 0;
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
  // Built from the component upwards, then reversed. For component 1 of an object at sibling place
  // 2, under the root at place 0 of the active scene, the key is {1, 1, 3, 0, 1}. A component of a
  // child has a number of at least 1 where this key has its 0, so it sorts later.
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

// A verdict of 0 counts as a possible match, because the class was not asked about yet; only a
// certain -1 lets a look-up stay.
void ComponentIndex::Forget(ComponentClass& kind) {
  IndexState& s = Index();
  for (int id = 0; id < static_cast<int>(s.byClass.size()); ++id)
    if (id >= kind.idsKnown() || kind.Verdict(id) >= 0) s.byClass[id].valid = false;
}

void ComponentIndex::Attached(Component& component) {
  Forget(*component.class_);
  GameObject* object = component.gameObject();
  for (GameObject* o = object; o && !o->indexed_.membersDirty; o = o->parent_)
    o->indexed_.membersDirty = true;
  // A walk of its own, since Switched dirties the steps alone: the two kinds of mark can end at
  // different ancestors.
  for (GameObject* o = object; o && !o->indexed_.stepsDirty; o = o->parent_)
    o->indexed_.stepsDirty = true;
  Index().membersStale = Index().stepsStale = true;
}

void ComponentIndex::Removed(Component& component) { Attached(component); }

void ComponentIndex::Leaving(GameObject& object) {
  IndexState& s = Index();
  // The look-ups of every class in the tree that moves (the tree's kept list
  // is enough: classes added since it was gathered were forgotten then).
  const uint64_t pass = ++s.passes;
  for (const Entry& e : object.indexed_.all)
    if (e.kind->mark != pass) {
      e.kind->mark = pass;
      Forget(*e.kind);
    }
  for (const auto& c : object.components_) Forget(*c->class_);
  // Marks the old ancestors, so Leaving has to run while parent_ still names the old parent.
  Placed(object);
}

// Starts at the parent, because the object's own lists cover only its own tree and a move leaves
// them as they are.
void ComponentIndex::Placed(GameObject& object) {
  IndexState& s = Index();
  for (GameObject* o = object.parent_; o && !o->indexed_.membersDirty; o = o->parent_)
    o->indexed_.membersDirty = true;
  for (GameObject* o = object.parent_; o && !o->indexed_.stepsDirty; o = o->parent_)
    o->indexed_.stepsDirty = true;
  s.membersStale = s.stepsStale = true;
}

// stepping can be relied on only while stepsDirty is clear, so a dirty object is not skipped.
// Classes lose steps but never gain them, so an outdated stepping can only cause a needless
// gathering. Member lists and class look-ups hold inactive components too and need no change here.
void ComponentIndex::Switched(GameObject& object) {
  if (!object.indexed_.stepsDirty && !object.indexed_.stepping) return;
  for (GameObject* o = &object; o && !o->indexed_.stepsDirty; o = o->parent_)
    o->indexed_.stepsDirty = true;
  Index().stepsStale = true;
}

void ComponentIndex::ScenesChanged() {
  IndexState& s = Index();
  s.membersStale = s.stepsStale = true;
  for (ClassLookUp& look : s.byClass) look.valid = false;
}

// The class may sit on any object and none of them is marked dirty, so regatherSteps makes
// RefreshSteps visit them all whatever their flags say.
void ComponentIndex::StepsChanged() {
  Index().stepsStale = true;
  Index().regatherSteps = true;
}

// Dirty children are brought up to date first, then the object's own components go ahead of the
// children's lists. An object with A, whose two children hold B and C, keeps A, B, C.
void ComponentIndex::GatherMembers(GameObject& object) {
  Subtree& kept = object.indexed_;
  kept.membersDirty = false;
  for (const auto& child : object.children_)
    if (child->indexed_.membersDirty) GatherMembers(*child);
  kept.all.clear();
  for (const auto& c : object.components_) kept.all.push_back({c.get(), c->class_});
  for (const auto& child : object.children_) Append(kept.all, child->indexed_.all);
}

void ComponentIndex::GatherSteps(GameObject& object, bool force) {
  Subtree& kept = object.indexed_;
  kept.stepsDirty = false;
  for (const auto& child : object.children_)
    if (child->indexed_.stepsDirty || force) GatherSteps(*child, force);
  kept.withUpdate.clear();
  kept.withLateUpdate.clear();
  // Whatever changes the members dirties the steps too, so this stays true to them.
  kept.stepping = false;
  for (const auto& c : object.components_)
    kept.stepping = kept.stepping || c->class_->hasUpdate() || c->class_->hasLateUpdate();
  for (const auto& child : object.children_)
    kept.stepping = kept.stepping || child->indexed_.stepping;
  // An inactive object keeps empty step lists, so its parent appends nothing from the whole tree
  // below it. stepping is worked out before this return, so that Switched still notices when the
  // object is turned on again.
  if (!object.active_) return;
  // Only the objects' active flags and the classes' steps decide here; whether a component is
  // enabled is not looked at.
  for (const auto& c : object.components_) {
    if (c->class_->hasUpdate()) kept.withUpdate.push_back(c.get());
    if (c->class_->hasLateUpdate()) kept.withLateUpdate.push_back(c.get());
  }
  for (const auto& child : object.children_) {
    Append(kept.withUpdate, child->indexed_.withUpdate);
    Append(kept.withLateUpdate, child->indexed_.withLateUpdate);
  }
}

void ComponentIndex::RefreshMembers() {
  IndexState& s = Index();
  if (!s.membersStale) return;
  s.membersStale = false;
  s.all.clear();
  for (Scene* scene : SceneManager::loadedScenes())
    for (int i = 0; i < scene->rootCount(); ++i) {
      GameObject& root = *scene->GetRoot(i);
      if (root.indexed_.membersDirty) GatherMembers(root);
      Append(s.all, root.indexed_.all);
    }
}

void ComponentIndex::RefreshSteps() {
  IndexState& s = Index();
  if (!s.stepsStale) return;
  const bool force = s.regatherSteps;
  s.stepsStale = s.regatherSteps = false;
  s.withUpdate.clear();
  s.withLateUpdate.clear();
  for (Scene* scene : SceneManager::loadedScenes())
    for (int i = 0; i < scene->rootCount(); ++i) {
      GameObject& root = *scene->GetRoot(i);
      if (force || root.indexed_.stepsDirty) GatherSteps(root, force);
      Append(s.withUpdate, root.indexed_.withUpdate);
      Append(s.withLateUpdate, root.indexed_.withLateUpdate);
    }
}

const std::vector<ComponentIndex::Entry>& ComponentIndex::All() {
  RefreshMembers();
  return Index().all;
}

// The returned list is the shared one: a later call rebuilds it in place if something has changed
// since.
const std::vector<Component*>& ComponentIndex::WithUpdate() {
  RefreshSteps();
  return Index().withUpdate;
}

const std::vector<Component*>& ComponentIndex::WithLateUpdate() {
  RefreshSteps();
  return Index().withLateUpdate;
}

void ComponentIndex::SortInTreeOrder(std::vector<Component*>& components) {
  if (components.size() < 2) return;
  // Many at once (a scene just built): their places in the kept list, which
  // costs one pass instead of a climb to the root for each.
  if (components.size() > 64) {
    std::unordered_map<const Component*, size_t> place;
    place.reserve(components.size());
    // Only the wanted components enter the map, so the pass over the full list notes positions for
    // them alone.
    for (const Component* c : components) place.emplace(c, 0);
    const std::vector<Entry>& all = All();
    for (size_t i = 0; i < all.size(); ++i)
      if (auto it = place.find(all[i].component); it != place.end()) it->second = i;
    std::stable_sort(components.begin(), components.end(),
                     [&](const Component* a, const Component* b) { return place[a] < place[b]; });
    return;
  }
  std::vector<std::pair<std::vector<int>, Component*>> keyed;
  keyed.reserve(components.size());
  for (Component* c : components) keyed.push_back({TreePlace(*c), c});
  // Keys compare number by number, so the first level where two places differ decides. Each key is
  // built once, not at every comparison.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < keyed.size(); ++i) components[i] = keyed[i].second;
}

const std::vector<Component*>* ComponentIndex::Kept(int id) {
  IndexState& s = Index();
  if (id < static_cast<int>(s.byClass.size()) && s.byClass[id].valid) return &s.byClass[id].found;
  return nullptr;
}

// The reference lasts only until a later Keep with a larger id, which may move the entries of
// byClass as it grows.
const std::vector<Component*>& ComponentIndex::Keep(int id, std::vector<Component*> list) {
  IndexState& s = Index();
  if (id >= static_cast<int>(s.byClass.size())) s.byClass.resize(id + 1);
  s.byClass[id] = {true, std::move(list)};
  return s.byClass[id].found;
}

}  // namespace engine
