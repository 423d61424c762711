#pragma once

#include <cstddef>

namespace engine {

// Memory for tweens, handed out from chunks of same-sized blocks and reused
// once a tween is deleted. Tweens made one after another then lie next to
// each other, so the frame's pass over every playing tween walks memory in
// order instead of jumping between scattered allocations.
class TweenPool {
 public:
  static void* Allocate(size_t size);
  static void Free(void* block, size_t size);
};

}  // namespace engine
