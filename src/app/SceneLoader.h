#pragma once

#include <functional>

#include "app/ISceneLoaderScreens.h"
#include "app/SceneName.h"
#include "engine/Component.h"
#include "engine/Routine.h"

// Switches between the game's scenes by SceneName and remembers which one is
// current, so other code can ask whether the stage scene runs. One object
// for the whole run (it survives loads). The way back from a special battle
// reopens the battle lobby on that mode's tab once the stage scene is in.
class SceneLoader : public engine::Component {
 public:
  static SceneLoader* Instance() { return instance_; }
  // Whether the loader's current scene (the one being loaded, once a load has
  // started) is the stage scene; false without a loader.
  static bool InStageScene();

  SceneName nowScene = SceneName::NONE;

  // Starts loading the scene. loadingNum chooses the cover meanwhile (2 the
  // network spinner, 1 the data-loading cover, else none); onLoaded runs once
  // the scene is in. nowScene changes at once. A scene that is not
  // registered is refused with an error and nothing changes.
  void LoadScene(SceneName name, int loadingNum, std::function<void()> onLoaded);
  // Completion actions for the way back to the stage scene.
  std::function<void()> SetAfterRaid();
  std::function<void()> SetAfterDestruction();
  std::function<void()> SetAfterStone();

  // The frame installs its screens; null leaves the loader without them (each
  // call then logs an error naming it).
  static void SetScreens(ISceneLoaderScreens* screens);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::function<void()> AfterBattle(int tab);
  engine::Routine IEOpenLobby(int tab);

  static inline SceneLoader* instance_ = nullptr;
};
