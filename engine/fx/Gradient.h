#pragma once

#include <vector>

#include "engine/Color.h"

namespace engine {

// A colour that changes along 0..1: keys at times, straight blends between
// them, the end keys' colours held beyond them. With no keys it is white, so
// multiplying by it changes nothing.
struct Gradient {
  struct Key {
    float time = 0;
    Color color;
  };
  std::vector<Key> keys;  // in time order

  Color Evaluate(float t) const;
};

}  // namespace engine
