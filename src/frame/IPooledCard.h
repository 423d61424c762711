#pragma once

#include "engine/Vec2.h"

namespace engine {
class Transform;
}

// A card tile that the pooled scroll view places: its grid position (x the
// column, y the row), the slot rectangle the view re-parents, and showing or
// hiding the tile. The card tiles of the troop screen implement it.
class IPooledCard {
 public:
  virtual ~IPooledCard() = default;
  virtual engine::Vec2 orderVector() const = 0;
  virtual engine::Transform* rtSlot() const = 0;
  virtual void SetShown(bool shown) = 0;
};
