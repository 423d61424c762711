/*
 * Brings the frame into its stage state once, when the component starts. The frame, the loading
 * cover and the input manager are each optional, so the scene also starts without them.
 */
#include "screens/StageField.h"

#include "app/InputManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/UI_DataLoading.h"

void StageField::Start() {
  if (Navigations* frame = Navigations::Instance()) {
    frame->SetNavigationMode(E_NavigationMode::normalBattle);
    if (frame->topCanvas) frame->topCanvas->SetNormalBattle();
  }
  if (UI_DataLoading* covers = UI_DataLoading::Instance()) {
    covers->SetGauge(1);
    covers->Hide();
  }
  // The comic stayed on screen over the load; the stage takes over from it.
  if (engine::Scene* kept = engine::SceneManager::dontDestroyOnLoadScene())
    for (engine::GameObject* root : kept->GetRootGameObjects())
      if (root->name() == "PrologueCanvas") engine::GameObject::Destroy(root);
  // Cleared after the covers are hidden and the comic is marked for removal, so the back key works
  // again from here on.
  if (InputManager* input = InputManager::Instance()) input->isStopEscape = false;
  engine::Log::Info("Stage_v1: the field is ready");
}
