/*
 * Keeps the active scene, the scene of surviving objects, the named builders and a queue of
 * pending loads in one shared state. Both ways of loading end in Build, which unloads the active
 * scene and fills a new one: LoadScene does so at once, LoadSceneAsync through later StepLoads
 * calls. A name must be registered before either is asked for it.
 */
#include "engine/SceneManager.h"

#include <deque>
#include <map>

#include "engine/ComponentIndex.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"

namespace engine {
namespace {

constexpr const char* kSurvivorSceneName = "DontDestroyOnLoad";

struct SceneState {
  std::map<std::string, SceneManager::Builder> builders;
  std::unique_ptr<Scene> active;
  std::unique_ptr<Scene> survivors;
  std::deque<std::shared_ptr<SceneLoad>> loads;
};

SceneState& State() {
  static SceneState state;
  return state;
}

void Unload(std::unique_ptr<Scene>& scene) {
  if (!scene) return;
  // The loop walks a copy of the root list, so a teardown that changes the scene's own list does
  // not invalidate the iteration.
  for (GameObject* root : scene->GetRootGameObjects()) Lifecycle::Teardown(*root);
  ComponentIndex::ScenesChanged();
  scene.reset();
}

}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
  State().builders[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) {
  return State().builders.count(name) > 0;
}

std::vector<std::string> SceneManager::RegisteredNames() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : State().builders) names.push_back(name);
  return names;
}

void SceneManager::Build(const std::string& name) {
  SceneState& s = State();
  Unload(s.active);
  // Made active before the builder runs, so a builder that asks for the active scene gets the new
  // one.
  s.active = std::make_unique<Scene>(name);
  // The whole scene is built before any of its components wakes.
  Lifecycle::Batch batch;
  // The builder is looked up only now, so a queued load uses whichever one the name has at this
  // moment; at() throws if there is none.
  s.builders.at(name)(*s.active);
}

bool SceneManager::LoadScene(const std::string& name) {
  if (!IsRegistered(name)) {
    Log::Error("LoadScene: no scene named " + name);
    return false;
  }
  Build(name);
  return true;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(const std::string& name,
                                                        std::function<void()> onLoaded) {
  if (!IsRegistered(name)) {
    Log::Error("LoadSceneAsync: no scene named " + name);
    return nullptr;
  }
  auto load = std::make_shared<SceneLoad>();
  load->name = name;
  load->onLoaded = std::move(onLoaded);
  State().loads.push_back(load);
  return load;
}

void SceneManager::StepLoads() {
  SceneState& s = State();
  if (s.loads.empty()) return;
  std::shared_ptr<SceneLoad> load = s.loads.front();
  // One frame of "reading", then the swap, so callers see progress move.
  if (load->framesWaited++ == 0) {
    load->progress = 0.5f;
    return;
  }
  // Popped before building, so loads queued by the builder or by onLoaded line up behind the rest;
  // the local pointer keeps this one alive.
  s.loads.pop_front();
  load->progress = 0.9f;
  Build(load->name);
  load->progress = 1.f;
  load->isDone = true;
  if (load->onLoaded) load->onLoaded();
}

Scene& SceneManager::EnsureActiveScene() {
  SceneState& s = State();
  if (!s.active) s.active = std::make_unique<Scene>("Untitled");
  return *s.active;
}

Scene* SceneManager::activeScene() { return State().active.get(); }

std::string SceneManager::activeSceneName() {
  return State().active ? State().active->name() : std::string();
}

Scene* SceneManager::dontDestroyOnLoadScene() {
  SceneState& s = State();
  if (!s.survivors) s.survivors = std::make_unique<Scene>(kSurvivorSceneName);
  return s.survivors.get();
}

std::vector<Scene*> SceneManager::loadedScenes() {
  std::vector<Scene*> out;
  if (State().active) out.push_back(State().active.get());
  if (State().survivors) out.push_back(State().survivors.get());
  return out;
}

void SceneManager::UnloadAll() {
  SceneState& s = State();
  // Loads dropped from the queue keep isDone false and their onLoaded does not run.
  s.loads.clear();
  Unload(s.active);
  Unload(s.survivors);
}

void SceneManager::ClearRegistry() { State().builders.clear(); }

}  // namespace engine
