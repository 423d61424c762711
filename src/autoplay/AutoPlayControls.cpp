/*
 * Searches a tree of game objects depth first and returns the first descendant with the given
 * name, or null; the root's own name is not compared.
 */
#include "autoplay/AutoPlayControls.h"

#include "engine/GameObject.h"

engine::GameObject* AutoPlayControls::Find(engine::GameObject* root, const std::string& name) {
  if (!root) return nullptr;
  for (int i = 0; i < root->childCount(); ++i) {
    engine::GameObject* child = root->GetChild(i);
    if (child->name() == name) return child;
    if (engine::GameObject* found = Find(child, name)) return found;
  }
  return nullptr;
}
