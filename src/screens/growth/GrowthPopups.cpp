/*
 * Keeps one canvas in a static handle and makes another whenever that handle is empty.
 */
#include "screens/growth/GrowthPopups.h"

#include "engine/GameObject.h"

engine::GameObject* GrowthPopups::Canvas() {
  static engine::Handle<engine::GameObject> canvas;
  if (!canvas) canvas = ScreenBuilder::CreateCanvas("GrowthCanvas", kSortingOrder);
  return canvas.get();
}
