/*
 * Empties the screen registry and the scene commands in one call.
 */
#include "support/CatalogHooks.h"

#include "player/SceneCommands.h"
#include "ui/ScreenRegistry.h"

namespace test {

void CatalogHooks::Clear() {
  ScreenRegistry::Clear();
  SceneCommands::Clear();
}

}  // namespace test
