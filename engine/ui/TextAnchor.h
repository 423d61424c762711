#pragma once

#include "engine/Vec2.h"

namespace engine {

// Where content sits in its rectangle: nine positions, top row first.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// The anchor as fractions of the free space: x 0 left to 1 right, y 0 top
// to 1 bottom.
inline Vec2 AnchorFractions(TextAnchor anchor) {
  int i = static_cast<int>(anchor);
  return {(i % 3) * 0.5f, (i / 3) * 0.5f};
}

}  // namespace engine
