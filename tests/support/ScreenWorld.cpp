/*
 * Builds the world that screen tests run in: either a bare stage scene stepped by the harness, or
 * the game's own scenes. Both starts run Prepare before ScreenHost::Start and return false if that
 * start fails. StartGame loads no scene itself; a test calls EnterStage after it to get the stage.
 */
#include "support/ScreenWorld.h"

#include "app/InputManager.h"
#include "app/SceneLoader.h"
#include "battle/rules/stage/StageBattle.h"
#include "data/TableSetCache.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/Screen.h"
#include "frame/PopupManager.h"
#include "screens/GameScenes.h"
#include "screens/ScreenCatalog.h"
#include "screens/ScreenCommands.h"
#include "support/Harness.h"
#include "ui/ScreenHost.h"
#include "ui/UiArt.h"

namespace test {

void ScreenWorld::Prepare() {
  engine::Files::SetResourcesPath(KINGDOMS_SOURCE_ASSETS);
  // Table sets cached by an earlier test would otherwise outlive the change of resources path.
  Tabrel::QX::TableSetCache::Clear();
  ScreenCatalog::RegisterAll();
  // What every scene's composition root installs.
  ScreenCommands::Install();
  UiArt::Install();
}

bool ScreenWorld::StartStage(Harness& harness, std::string& error, const char* scene) {
  Prepare();
  engine::SceneManager::Register(scene, [](engine::Scene&) {});
  engine::SceneManager::LoadScene(scene);
  harness.Step(1);
  // The managers object is used only past this check, since the loader and input components are
  // added to it.
  if (!ScreenHost::Start(true, error)) return false;
  // The stage lets popups open and the back key work once its start-up ends.
  ScreenHost::managers()->AddComponent<SceneLoader>();
  ScreenHost::managers()->AddComponent<InputManager>()->isStopEscape = false;
  PopupManager::Create();
  harness.Step(2);
  return true;
}

bool ScreenWorld::StartGame(std::string& error) {
  engine::Screen::SetSize(1280, 720);
  Prepare();
  if (!ScreenHost::Start(true, error)) return false;
  GameScenes::Register();
  StageBattle::IsAfkRewarded = true;
  return true;
}

void ScreenWorld::EnterStage() {
  engine::SceneManager::LoadScene("Stage_v1");
  // A loader that already exists is only told which scene is showing; the input manager is created
  // on every call.
  if (SceneLoader* loader = SceneLoader::Instance())
    loader->nowScene = SceneName::Stage_v1;
  else
    engine::GameObject::Create("SceneLoader")->AddComponent<SceneLoader>();
  auto* input = engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
  input->isStopEscape = false;
}

}  // namespace test
