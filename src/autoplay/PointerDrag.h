#pragma once

#include <vector>

#include "engine/Vec2.h"

// A drag through the real input path, one pointer step a turn: Start presses at the first
// point, each Continue moves to the next one, and the last one releases.
class PointerDrag {
 public:
  // Presses at from; path holds the points the pointer then moves through.
  void Start(engine::Vec2 from, std::vector<engine::Vec2> path);
  // One step; false when no drag is under way.
  bool Continue();
  void Clear() { path_.clear(); }

 private:
  std::vector<engine::Vec2> path_;
};
