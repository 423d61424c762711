#include "engine/Lifecycle.h"

#include <algorithm>
#include <unordered_set>

#include "engine/Component.h"
#include "engine/ComponentIndex.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"

namespace engine {
namespace {

struct LifecycleState {
  int batchDepth = 0;
  std::vector<Handle<Component>> waiting;  // to wake when the batch closes
  std::vector<Handle<GameObject>> doomedObjects;
  std::vector<Handle<Component>> doomedComponents;
  // Woken and not started yet; started in tree order at the next frame.
  std::vector<Component*> pendingStart;
  std::vector<Component*> frame;  // reused: the step's components, as the step began
  // Components deleted while a step runs (a scene loaded at once from an
  // Update), so the step skips them.
  int stepsRunning = 0;
  std::unordered_set<const Component*> gone;
};

LifecycleState& State() {
  static LifecycleState state;
  return state;
}

// Visits the object's tree, stopping at inactive objects.
template <class F>
void ForEachActive(GameObject& object, F&& visit) {
  if (!object.activeSelf()) return;
  visit(object);
  for (int i = 0; i < object.childCount(); ++i) ForEachActive(*object.GetChild(i), visit);
}

// Component::isActiveAndEnabled, read here without a call for the per-frame steps.
bool ActiveAndEnabled(const Component& c) {
  const GameObject* owner = c.gameObject();
  return c.enabled() && owner && owner->activeInHierarchy();
}

bool Gone(const LifecycleState& s, const Component* c) {
  return !s.gone.empty() && s.gone.count(c) > 0;
}

}  // namespace

Lifecycle::Batch::Batch() { ++State().batchDepth; }

Lifecycle::Batch::~Batch() {
  LifecycleState& s = State();
  if (--s.batchDepth > 0) return;
  // Waking can open new batches and queue more; take turns until none wait.
  while (!s.waiting.empty()) {
    std::vector<Handle<Component>> now;
    now.swap(s.waiting);
    ++s.batchDepth;
    for (auto& handle : now) {
      Component* c = handle.get();
      if (!c || !c->gameObject()->activeInHierarchy()) continue;
      Wake(*c);
      if (c->enabled() && c->gameObject()->activeInHierarchy()) Enable(*c);
    }
    --s.batchDepth;
  }
}

void Lifecycle::Wake(Component& c) {
  if (c.awoken_) return;
  c.awoken_ = true;
  c.Awake();
}

void Lifecycle::Enable(Component& c) {
  if (c.enableCalled_ || c.destroyRequested_) return;
  c.enableCalled_ = true;
  // Each time it becomes active and enabled it may start at the next frame;
  // until then it cannot.
  if (!c.started_ && !c.waitingStart_) {
    c.waitingStart_ = true;
    State().pendingStart.push_back(&c);
  }
  c.OnEnable();
}

void Lifecycle::Disable(Component& c) {
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  RoutineScheduler::StopAll(&c);
  c.OnDisable();
}

void Lifecycle::ComponentAdded(Component& c) {
  if (!c.gameObject()->activeInHierarchy()) return;
  if (State().batchDepth > 0) {
    State().waiting.push_back(&c);
    return;
  }
  Wake(c);
  if (c.enabled() && c.gameObject()->activeInHierarchy()) Enable(c);
}

void Lifecycle::ComponentEnabledChanged(Component& c) {
  if (!c.gameObject()->activeInHierarchy()) return;
  if (c.enabled()) {
    if (!c.awoken_) {
      ComponentAdded(c);
      return;
    }
    Enable(c);
  } else {
    Disable(c);
  }
}

void Lifecycle::Activate(GameObject& object) {
  std::vector<Handle<Component>> order;
  ForEachActive(object, [&](GameObject& o) {
    for (const auto& c : o.components()) order.push_back(c.get());
  });
  if (State().batchDepth > 0) {
    for (auto& h : order) State().waiting.push_back(h);
    return;
  }
  for (auto& h : order) {
    Component* c = h.get();
    if (!c || !c->gameObject()->activeInHierarchy()) continue;
    Wake(*c);
    if (c->enabled() && c->gameObject()->activeInHierarchy()) Enable(*c);
  }
}

void Lifecycle::Deactivate(GameObject& object) {
  // Every component below that is not active any more is disabled; those
  // below objects switched off themselves were disabled then, or never enabled.
  std::vector<Handle<Component>> order;
  auto collect = [&](GameObject& o) {
    for (const auto& c : o.components())
      if (c->enableCalled_) order.push_back(c.get());
  };
  collect(object);
  for (int i = 0; i < object.childCount(); ++i) ForEachActive(*object.GetChild(i), collect);
  for (auto& h : order)
    if (Component* c = h.get()) Disable(*c);
}

void Lifecycle::RequestDestroy(GameObject& object) {
  if (object.destroyRequested_) return;
  object.MarkDestroyRequested();
  State().doomedObjects.push_back(&object);
}

void Lifecycle::RequestDestroy(Component& component) {
  if (component.destroyRequested_) return;
  component.destroyRequested_ = true;
  State().doomedComponents.push_back(&component);
}

void Lifecycle::TeardownComponent(Component& c) {
  Disable(c);
  RoutineScheduler::StopAll(&c);
  if (c.awoken_) c.OnDestroy();
  c.awoken_ = false;
}

void Lifecycle::Teardown(GameObject& object) {
  std::vector<Handle<Component>> order;
  object.ForEachInTree([&](GameObject& o) {
    o.destroyRequested_ = true;
    for (const auto& c : o.components()) order.push_back(c.get());
  });
  for (auto& h : order)
    if (Component* c = h.get()) {
      c->destroyRequested_ = true;
      TeardownComponent(*c);
    }
}

void Lifecycle::ComponentGone(Component& component) {
  LifecycleState& s = State();
  if (component.waitingStart_) {
    auto& pending = s.pendingStart;
    pending.erase(std::remove(pending.begin(), pending.end(), &component), pending.end());
  }
  if (s.stepsRunning > 0) s.gone.insert(&component);
}

void Lifecycle::RunStart(std::vector<Component*>& frame) {
  LifecycleState& s = State();
  if (s.pendingStart.empty()) return;
  // Those that wake during these Starts wait for the next frame.
  std::vector<Component*> candidates;
  candidates.swap(s.pendingStart);
  frame.clear();
  for (Component* c : candidates) {
    c->waitingStart_ = false;
    if (!c->started_ && c->gameObject()->activeInHierarchy()) frame.push_back(c);
  }
  ComponentIndex::SortInTreeOrder(frame);
  for (Component* c : frame)
    if (!Gone(s, c) && !c->started_ && c->isActiveAndEnabled() && c->awoken_ &&
        !c->destroyRequested_) {
      c->started_ = true;
      c->Start();
    }
}

void Lifecycle::RunStartAndUpdate() {
  LifecycleState& s = State();
  std::vector<Component*> frame;
  frame.swap(s.frame);
  ++s.stepsRunning;
  RunStart(frame);
  frame = ComponentIndex::WithUpdate();  // as the step begins: later arrivals wait
  for (Component* c : frame)
    if (!Gone(s, c) && c->started_ && ActiveAndEnabled(*c) && !c->destroyRequested_) c->Update();
  if (--s.stepsRunning == 0) s.gone.clear();
  frame.swap(s.frame);
}

void Lifecycle::RunLateUpdate() {
  LifecycleState& s = State();
  std::vector<Component*> frame;
  frame.swap(s.frame);
  ++s.stepsRunning;
  frame = ComponentIndex::WithLateUpdate();
  for (Component* c : frame)
    if (!Gone(s, c) && c->started_ && ActiveAndEnabled(*c) && !c->destroyRequested_)
      c->LateUpdate();
  if (--s.stepsRunning == 0) s.gone.clear();
  frame.swap(s.frame);
}

void Lifecycle::FlushDestroyed() {
  LifecycleState& s = State();
  // OnDestroy may destroy more; repeat until nothing is left.
  while (!s.doomedObjects.empty() || !s.doomedComponents.empty()) {
    std::vector<Handle<Component>> components;
    components.swap(s.doomedComponents);
    for (auto& h : components) {
      Component* c = h.get();
      if (!c) continue;
      TeardownComponent(*c);
      GameObject* owner = c->gameObject();
      ComponentIndex::Removed(*c);
      auto& list = owner->components_;
      list.erase(std::remove_if(list.begin(), list.end(),
                                [&](const auto& p) { return p.get() == c; }),
                 list.end());
    }
    std::vector<Handle<GameObject>> objects;
    objects.swap(s.doomedObjects);
    for (auto& h : objects) {
      GameObject* o = h.get();
      if (!o) continue;  // went with an ancestor
      Teardown(*o);
      if (h.get()) o->Detach();  // the unique_ptr dies here
    }
  }
}

void Lifecycle::Clear() {
  LifecycleState& s = State();
  s.waiting.clear();
  s.doomedObjects.clear();
  s.doomedComponents.clear();
  s.batchDepth = 0;
}

}  // namespace engine
