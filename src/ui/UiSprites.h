#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

// The sprites of the game's own interface (panels, buttons, icons, card
// parts), from the "ui" atlas: a PNG under assets/sprites/ui/ of the name
// where one exists, else the procedural picture of that name.
class UiSprites {
 public:
  static constexpr const char* kAtlas = "ui";
  // Null for an empty name.
  static std::shared_ptr<const engine::Sprite> Get(const std::string& name);
};
