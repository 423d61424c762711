#pragma once

#include "engine/Vec3.h"

// One pooled arrow of a naval volley: where it lands (`trArrow`), which of the five flight
// pictures it plays, whose it is and whether it burns. It lands and goes back to its pool after
// its flight time; plain data the field draws.
class NavalArrow {
 public:
  bool active = false;
  engine::Vec3 position{};
  // The point of impact.
  engine::Vec3 trArrow{};
  int aniNum = 0;
  bool isFireArrow = false;
  bool isMyArrow = false;
  float spawnedAt = 0;
  float returnAt = 0;

  // Shows the arrow; it lands after the flight time of its kind.
  void Spawn(engine::Vec3 at, int num, bool fire, bool mine, float now);
  // Share of the flight done at a moment, 0 to 1.
  float Progress(float now) const;
};
