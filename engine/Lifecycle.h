#pragma once

#include <vector>

namespace engine {

class Component;
class GameObject;

// Calls the components' lifecycle steps at the right moments: wakes and
// enables, the per-frame steps, and the destruction at the end of the frame.
class Lifecycle {
 public:
  // While a batch is open, components that would wake wait until the
  // outermost batch closes, so a whole tree exists before any Awake runs.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };

  // The object became active in the hierarchy: wake and enable its tree.
  static void Activate(GameObject& object);
  // The object stopped being active: disable its tree.
  static void Deactivate(GameObject& object);
  static void ComponentAdded(Component& component);
  static void ComponentEnabledChanged(Component& component);
  // The component is being deleted.
  static void ComponentGone(Component& component);

  static void RequestDestroy(GameObject& object);
  static void RequestDestroy(Component& component);
  // Runs OnDisable and OnDestroy over a tree that is about to be deleted.
  static void Teardown(GameObject& object);

  // The frame's steps over every active object of the loaded scenes.
  static void RunStartAndUpdate();
  static void RunLateUpdate();
  static void FlushDestroyed();
  static void Clear();

 private:
  static void RunStart(std::vector<Component*>& frame);
  static void Wake(Component& component);
  static void Enable(Component& component);
  static void Disable(Component& component);
  static void TeardownComponent(Component& component);
};

}  // namespace engine
