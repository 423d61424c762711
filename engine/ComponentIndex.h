#pragma once

#include <utility>
#include <vector>

#include "engine/ComponentClass.h"

namespace engine {

class Component;
class GameObject;

// The components of the loaded scenes in tree order (the active scene, then
// the one that survives loads; depth first, parents first, each object's
// components in order), with the lists the frame's steps run over and the
// look-ups by class. Each object keeps the lists of its own tree, so after a
// change only the objects from it up to its root gather theirs again, from
// their children's kept lists; nothing walks the whole tree.
class ComponentIndex {
 public:
  struct Entry {
    Component* component;
    ComponentClass* kind;
  };
  // What an object keeps of its tree. The step lists hold the components
  // that are active as far as the flags inside the tree go.
  struct Subtree {
    bool membersDirty = false;  // which components, and their order
    bool stepsDirty = false;    // which are active
    // The tree holds a component whose class may have a step (as far as the
    // classes were known when its steps were gathered): switching a tree
    // without one changes no step list.
    bool stepping = true;
    std::vector<Entry> all;
    std::vector<Component*> withUpdate;
    std::vector<Component*> withLateUpdate;
  };

  static void Attached(Component& component);
  // The component is taken off its object (it is about to be deleted).
  static void Removed(Component& component);
  // The object leaves its place among its siblings (to move or to go).
  static void Leaving(GameObject& object);
  // The object took its new place.
  static void Placed(GameObject& object);
  // The object's own active flag changed.
  static void Switched(GameObject& object);
  // A scene was unloaded.
  static void ScenesChanged();
  // A class turned out to lack a step: every step list is gathered again.
  static void StepsChanged();

  // Every component, active or not.
  static const std::vector<Entry>& All();
  // The active components whose class has the step.
  static const std::vector<Component*>& WithUpdate();
  static const std::vector<Component*>& WithLateUpdate();
  // The components of the class with that id (see ComponentClass::IdOf),
  // kept until the tree changes; test is asked once per class.
  template <class Test>
  static const std::vector<Component*>& OfClass(int id, Test&& test);

  // Sorts components by their place in the tree order.
  static void SortInTreeOrder(std::vector<Component*>& components);

 private:
  // The member list and the step lists are gathered apart: a frame's steps
  // need no member list made again after a move.
  static void RefreshMembers();
  static void RefreshSteps();
  static void GatherMembers(GameObject& object);
  static void GatherSteps(GameObject& object, bool force);
  // Look-ups of classes that a component of this class may answer are out of date.
  static void Forget(ComponentClass& kind);
  static const std::vector<Component*>* Kept(int id);
  static const std::vector<Component*>& Keep(int id, std::vector<Component*> list);
};

template <class Test>
const std::vector<Component*>& ComponentIndex::OfClass(int id, Test&& test) {
  if (const std::vector<Component*>* kept = Kept(id)) return *kept;
  std::vector<Component*> found;
  for (const Entry& e : All()) {
    int verdict = e.kind->Verdict(id);
    if (verdict > 0 || (verdict == 0 && test(e.component))) found.push_back(e.component);
  }
  return Keep(id, std::move(found));
}

}  // namespace engine
