/*
 * Switches scenes by enum value and tells the surrounding screens what to close, cover or open.
 * LoadScene checks the name, closes screens, shows a cover if asked and starts the load. The
 * SetAfter actions can run once a load is done; they start a routine that waits for the data cover
 * to go before it opens the lobby. The screens pointer is shared by the whole source file and does
 * not depend on a loader existing.
 */
#include "app/SceneLoader.h"

#include <string>

#include "engine/Object.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/SceneManager.h"

namespace {

ISceneLoaderScreens* installedScreens = nullptr;

void HookReset() {
  // The static initializer runs once, so repeated calls add a single reset hook.
  static const bool hooked =
      (engine::Loop::AddResetHook([] { installedScreens = nullptr; }), true);
  (void)hooked;
}

ISceneLoaderScreens* Screens(const char* call) {
  HookReset();
  if (!installedScreens)
    engine::Log::Error(std::string("SceneLoader: no screens installed for ") + call);
  return installedScreens;
}

}  // namespace

void SceneLoader::SetScreens(ISceneLoaderScreens* screens) {
  HookReset();
  installedScreens = screens;
}

bool SceneLoader::InStageScene() {
  return instance_ && instance_->nowScene == SceneName::Stage_v1;
}

void SceneLoader::Awake() {
  instance_ = this;
  std::string active = engine::SceneManager::activeSceneName();
  std::optional<SceneName> name = SceneNameFromText(active);
  if (!name) engine::Log::Error("SceneLoader: the scene \"" + active + "\" has no SceneName");
  nowScene = name.value_or(SceneName::NONE);
}

void SceneLoader::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void SceneLoader::LoadScene(SceneName name, int loadingNum, std::function<void()> onLoaded) {
  std::string sceneName = SceneNameText(name);
  // Checked before anything is closed, so a refused load leaves the current screens up.
  if (!engine::SceneManager::IsRegistered(sceneName)) {
    engine::Log::Error("SceneLoader: the scene \"" + sceneName + "\" does not exist");
    return;
  }
  if (ISceneLoaderScreens* screens = Screens("CloseAllScreens")) screens->CloseAllScreens();
  if (loadingNum == 1 || loadingNum == 2)
    if (ISceneLoaderScreens* screens = Screens("ShowLoadingCover"))
      screens->ShowLoadingCover(loadingNum);
  engine::SceneManager::LoadSceneAsync(sceneName, std::move(onLoaded));
  nowScene = name;
}

std::function<void()> SceneLoader::SetAfterRaid() {
  return AfterBattle(0);
}
std::function<void()> SceneLoader::SetAfterDestruction() {
  return AfterBattle(1);
}
std::function<void()> SceneLoader::SetAfterStone() {
  return AfterBattle(2);
}

std::function<void()> SceneLoader::AfterBattle(int tab) {
  // The action may outlive this loader, so it keeps a handle and does nothing once the loader is
  // gone.
  engine::Handle<SceneLoader> self(this);
  return [self, tab] {
    if (SceneLoader* loader = self.get()) loader->StartRoutine(loader->IEOpenLobby(tab));
  };
}

engine::Routine SceneLoader::IEOpenLobby(int tab) {
  co_await engine::WaitFrames{2};
  ISceneLoaderScreens* screens = Screens("OpenBattleLobby");
  if (!screens) co_return;
  // The condition reads installedScreens at each check, so removing the screens ends the wait.
  engine::WaitWhile coverShown{[] {
    return installedScreens && installedScreens->IsDataLoadingCoverShown();
  }};
  co_await coverShown;
  // The screens may have been removed during the wait, hence the second check.
  if (installedScreens) installedScreens->OpenBattleLobby(tab);
}
