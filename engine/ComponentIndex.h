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
    bool dirty = false;
    std::vector<Entry> all;
    std::vector<Component*> withUpdate;
    std::vector<Component*> withLateUpdate;
  };

  // The object's own components, flag or children changed; null when the
  // roots of a scene changed.
  static void Changed(GameObject* object);
  // A class turned out to lack a step: every list is gathered again.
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
  static void Refresh();
  static void Gather(GameObject& object, bool force);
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
