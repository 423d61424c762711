/*
 * Finds the first key at or after t and blends towards it from the key before, which relies on the
 * keys being in time order.
 */
#include "engine/fx/Gradient.h"

#include <cstddef>

namespace engine {

Color Gradient::Evaluate(float t) const {
  if (keys.empty()) return Color::White();
  if (t <= keys.front().time) return keys.front().color;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    if (t <= b.time) {
      float span = b.time - a.time;
      // Keys at 0 and 0.5 with t = 0.25 blend halfway.
      return span > 0 ? Color::Lerp(a.color, b.color, (t - a.time) / span) : b.color;
    }
  }
  return keys.back().color;
}

}  // namespace engine
