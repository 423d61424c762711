#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: a name and the root objects it owns.
class Scene {
 public:
  // Out of line, like the destructor: both need the whole GameObject.
  explicit Scene(std::string name);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }
  GameObject* GetRoot(int index) const;
  std::vector<GameObject*> GetRootGameObjects() const;
  // Finds an object by path from a root, active or not.
  GameObject* Find(const std::string& path) const;

 private:
  friend class GameObject;
  friend class SceneManager;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
