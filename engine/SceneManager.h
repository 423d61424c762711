#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/ComponentIndex.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

// Progress of one scene load, shared between the loader and its caller.
struct SceneLoad {
  std::string name;
  float progress = 0;  // 0 until begun, 0.9 once built, 1 when done
  bool isDone = false;
  std::function<void()> onLoaded;
  int framesWaited = 0;
};

// Scenes are registered by name with a function that builds their objects.
// Loading replaces every loaded scene except the one holding the objects that
// survive loads ("DontDestroyOnLoad").
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  static void Register(const std::string& name, Builder builder);
  static bool IsRegistered(const std::string& name);
  static std::vector<std::string> RegisteredNames();

  // Loads at once (used to open the first scene). Returns false for an
  // unknown name, with an error logged.
  static bool LoadScene(const std::string& name);
  // Frame-stepped single-mode load: the old scenes go and the new one is
  // built over the next frames; onLoaded runs once it is active. Loads asked
  // for while one runs follow in order. Empty for an unknown name.
  static std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name,
                                                   std::function<void()> onLoaded = nullptr);

  static Scene* activeScene();
  static std::string activeSceneName();
  static Scene* dontDestroyOnLoadScene();
  static std::vector<Scene*> loadedScenes();  // active first, then the surviving one

  // The components of a class in the loaded scenes, in tree order, from the
  // kept index: no walk of the tree unless it changed since the last look.
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false) {
    for (Component* c : OfClass<T>())
      if (includeInactive || c->gameObject()->activeInHierarchy()) return ComponentCast<T>(c);
    return nullptr;
  }
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Component* c : OfClass<T>())
      if (includeInactive || c->gameObject()->activeInHierarchy()) out.push_back(ComponentCast<T>(c));
    return out;
  }

  // Advances pending loads; the loop calls it once per frame.
  static void StepLoads();
  // Unloads every scene, the surviving one too, and forgets pending loads.
  static void UnloadAll();
  // Forgets the registered builders (tests).
  static void ClearRegistry();

 private:
  friend class GameObject;
  template <class T>
  static const std::vector<Component*>& OfClass() {
    return ComponentIndex::OfClass(ComponentClass::IdOf<std::remove_cv_t<T>>(),
                                   [](Component* c) { return ComponentCast<T>(c) != nullptr; });
  }
  static Scene& EnsureActiveScene();
  static void Build(const std::string& name);
};

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return SceneManager::FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return SceneManager::FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
