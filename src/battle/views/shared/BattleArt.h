#pragma once

#include <memory>
#include <string>

#include "battle/rules/shared/E_Effect.h"
#include "engine/Color.h"

namespace engine {
class Sprite;
}

// The battle field's drawn pictures, since no art ships: a star burst for hits, a ringed burst
// for skills, a comet for projectiles (all white, so the field tints them by attribute), and
// the enemy camp's fortress. Made once per name and kept.
class BattleArt {
 public:
  static std::shared_ptr<const engine::Sprite> Burst();
  static std::shared_ptr<const engine::Sprite> SkillBurst();
  static std::shared_ptr<const engine::Sprite> Comet();
  static std::shared_ptr<const engine::Sprite> Camp();
  // A pebble on the ground (white, tinted by the map), which scrolls with the march.
  static std::shared_ptr<const engine::Sprite> Stone();
  // The tint of a kind: the attribute its number names (gold for others).
  static engine::Color Tint(E_Effect kind);
  // Pixels across at full size.
  static float SizeOf(E_Effect kind);
};
