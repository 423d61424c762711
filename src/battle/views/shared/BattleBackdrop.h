#pragma once

#include <cstdint>
#include <memory>

namespace engine {
class Sprite;
}

// The picture behind a battle: a sky, two ranges of distant terrain and a ground that darkens
// and widens towards the viewer, one look per map number (wrapping past the last). The picture
// is painted once per look and size and kept, so a field only swaps it when its map changes.
class BattleBackdrop {
 public:
  // Where the ground meets the sky, as a share of the picture's height from the top: the
  // fields' card rows stand below it.
  static constexpr float kHorizon = 0.33f;

  // The looks of the special scenes, after the stage's maps.
  static constexpr int kRaidMap = 6;
  static constexpr int kTierMap = 7;
  static constexpr int kDestructionMap = 2;
  static constexpr int kAttributeStoneMap = 4;

  struct Look {
    uint32_t skyTop, skyLow, sun, farRange, nearRange, groundFar, groundNear, band;
    // Peaks per range across the picture, and how high they rise (share of the sky).
    int peaks;
    float rise;
  };

  // The look of a map number; map 0 and below take the first.
  static const Look& LookOf(int mapNumber);
  static int LookCount();
  // The picture of a map number, made on first use and kept.
  static std::shared_ptr<const engine::Sprite> Picture(int mapNumber);
};
