/*
 * Looks up the root objects a scene owns and hands out plain pointers, while ownership stays with
 * the scene.
 */
#include "engine/Scene.h"

#include <utility>

#include "engine/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() = default;

GameObject* Scene::GetRoot(int index) const {
  if (index < 0 || index >= rootCount()) return nullptr;
  return roots_[index].get();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (const auto& root : roots_) out.push_back(root.get());
  return out;
}

GameObject* Scene::Find(const std::string& path) const {
  size_t slash = path.find('/');
  std::string first = path.substr(0, slash);
  for (const auto& root : roots_) {
    // Roots may share a name: when the rest of the path is not found under one, the search goes on
    // with the next. "Room/Door" picks a root "Room" and asks it for "Door".
    if (root->name() != first) continue;
    if (slash == std::string::npos) return root.get();
    if (GameObject* found = root->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace engine
