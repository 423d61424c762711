/*
 * Works out an effect's x: fixed when standing, otherwise sliding evenly between two held ends.
 */
#include "battle/views/shared/EffectObject.h"

#include <algorithm>

float EffectObject::XAt(float now) const {
  if (moveDuration <= 0 || now <= moveStart) return moveDuration > 0 ? fromX : x;
  const float t = std::min(1.0f, (now - moveStart) / moveDuration);
  return fromX + (toX - fromX) * t;
}
