/*
 * Startup reads the current position, builds the list of points and measures the curve in short
 * straight pieces; Render then turns the eased fraction into a distance and looks it up in that
 * table, which evens out the speed. Startup must run before Render, since PointAt reads the last
 * entry of both lists.
 */
#include "engine/PathTween.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kSamples = 16;

}  // namespace

PathTween::PathTween(Getter getter, Setter setter, std::vector<Vec3> waypoints, float duration)
    : Tween(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      waypoints_(std::move(waypoints)) {}

void PathTween::Startup() {
  Vec3 start = getter_();
  points_ = {start};
  for (Vec3 p : waypoints_) points_.push_back(relative() ? start + p : p);
  lengths_ = {0};
  for (int segment = 0; segment + 1 < static_cast<int>(points_.size()); ++segment) {
    Vec3 previous = points_[segment];
    for (int i = 1; i <= kSamples; ++i) {
      Vec3 next = CurvePoint(segment, static_cast<float>(i) / kSamples);
      lengths_.push_back(lengths_.back() + (next - previous).Length());
      previous = next;
    }
  }
}

Vec3 PathTween::CurvePoint(int segment, float u) const {
  int last = static_cast<int>(points_.size()) - 1;
  Vec3 p1 = points_[segment];
  Vec3 p2 = points_[segment + 1];
  // Past the ends the curve continues straight, mirroring the neighbour.
  Vec3 p0 = segment > 0 ? points_[segment - 1] : p1 * 2 - p2;
  Vec3 p3 = segment + 2 <= last ? points_[segment + 2] : p2 * 2 - p1;
  // The ends return the points themselves, free of rounding.
  if (u <= 0) return p1;
  if (u >= 1) return p2;
  float u2 = u * u;
  float u3 = u2 * u;
  return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 +
          (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
         0.5f;
}

Vec3 PathTween::PointAt(float fraction) const {
  float total = lengths_.back();
  // With no waypoints, or all of them at the start, there is no length to divide up.
  if (points_.size() < 2 || total <= 0) return points_.back();
  float wanted = std::clamp(fraction, 0.f, 1.f) * total;
  auto it = std::lower_bound(lengths_.begin(), lengths_.end(), wanted);
  // A wanted length of 0 finds entry 0; raising it to 1 keeps sample - 1 valid.
  int sample = std::max(1, static_cast<int>(it - lengths_.begin()));
  float before = lengths_[sample - 1];
  float span = lengths_[sample] - before;
  float within = span > 0 ? (wanted - before) / span : 1.f;
  // Entry 0 is the start, hence the - 1: sample 20 lies in segment 19 / 16 = 1, with u between
  // 3/16 and 4/16.
  int segment = (sample - 1) / kSamples;
  float u = (static_cast<float>((sample - 1) % kSamples) + within) / kSamples;
  return CurvePoint(segment, u);
}

void PathTween::Render(int loop, double time) {
  float eased = EasedFraction(loop, time);
  // Each unit of LoopOffset moves the path by its whole start-to-end distance.
  Vec3 shift = (points_.back() - points_.front()) * static_cast<float>(LoopOffset(loop));
  setter_(PointAt(eased) + shift);
}

}  // namespace engine
