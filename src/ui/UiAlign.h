#pragma once

#include "engine/Vec2.h"

// Where a UI element sits in its parent: one of nine points. The element's
// anchors and pivot both go to that point, so a position is an offset from
// it (x right, y up).
enum class UiAlign {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
};

// The point as fractions of the parent rectangle (x 0 left, y 0 bottom).
inline engine::Vec2 AlignPoint(UiAlign align) {
  int i = static_cast<int>(align);
  return {(i % 3) * 0.5f, 1 - (i / 3) * 0.5f};
}
