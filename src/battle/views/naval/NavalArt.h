#pragma once

#include <memory>

namespace engine {
class Sprite;
}

// The naval mini-game's pictures, painted once: a war junk with its sail (facing right; the
// enemies' are flipped by the field), an arrow, the flames of a burning ship and a wave crest.
class NavalArt {
 public:
  static std::shared_ptr<const engine::Sprite> Ship(bool isMine);
  static std::shared_ptr<const engine::Sprite> Arrow(bool isFire);
  static std::shared_ptr<const engine::Sprite> Flames();
  static std::shared_ptr<const engine::Sprite> Wave();
};
