#pragma once

#include <string>

#include "core/E_Status.h"
#include "data/E_InventoryItem.h"

class InventoryItemIconLoader;
class ResourceLoader;
namespace engine {
class GameObject;
}

// The scene values of the picture providers: which of the interface's
// sprites the resource loader and the item icon loader hand out, and the
// object that carries them with the illustration manager and the style
// manager (made once by the start-up scene, or by a test).
class UiLoaders {
 public:
  // An object named "Loaders" holding IllustManager, ResourceLoader,
  // InventoryItemIconLoader and StyleManager, filled with the game's sprites.
  static engine::GameObject* Create(engine::GameObject* parent = nullptr);
  static void Fill(ResourceLoader& loader);
  static void Fill(InventoryItemIconLoader& loader);

  // The interface icon of an item id that is not equipment or a card
  // ("icon_dia" for Dia); empty for an id without one.
  static std::string IconName(E_InventoryItem item);
  // The icon of a stat kind's family (attack, health, critical hits, speed,
  // gains, the three stats).
  static std::string StatusIconName(E_Status type);
};
