#pragma once

#include <functional>
#include <vector>

#include "engine/Tween.h"
#include "engine/Vec3.h"

namespace engine {

// Moves a position along a smooth curve (Catmull-Rom) that starts where the
// position is when the tween starts and passes through every waypoint, at an
// even speed along the curve. With SetRelative the waypoints are offsets
// from the start.
class PathTween : public Tween {
 public:
  using Getter = std::function<Vec3()>;
  using Setter = std::function<void(Vec3)>;

  PathTween(Getter getter, Setter setter, std::vector<Vec3> waypoints, float duration);

 protected:
  void Startup() override;
  void Render(int loop, double time) override;

 private:
  // The curve between points[segment] and points[segment + 1] at u in [0, 1].
  Vec3 CurvePoint(int segment, float u) const;
  // The point at a fraction of the whole length.
  Vec3 PointAt(float fraction) const;

  Getter getter_;
  Setter setter_;
  std::vector<Vec3> waypoints_;
  std::vector<Vec3> points_;  // the start, then the waypoints
  // Length along the curve at each sample; kSamples samples per segment.
  std::vector<float> lengths_;
};

}  // namespace engine
