/*
 * Finds the shared canvas by name among the active scene's root objects, and creates it when none
 * matches.
 */
#include "screens/meta/MetaCanvas.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

engine::GameObject* MetaCanvas::Get() {
  if (engine::Scene* scene = engine::SceneManager::activeScene())
    for (engine::GameObject* root : scene->GetRootGameObjects())
      if (root->name() == kName) return root;
  return ScreenBuilder::CreateCanvas(kName, kSortingOrder);
}
