#pragma once

#include <functional>
#include <vector>

#include "engine/Tween.h"
#include "engine/Vec3.h"

namespace engine {

// Moves a value through a list of offsets from where it was when the tween
// started, evenly spaced in time and joined by straight lines. Shakes and
// punches are made of it: their offset lists begin and end at zero, so the
// value comes back exactly to its start.
class OffsetTween : public Tween {
 public:
  using Getter = std::function<Vec3()>;
  using Setter = std::function<void(Vec3)>;

  OffsetTween(Getter getter, Setter setter, std::vector<Vec3> offsets, float duration);

 protected:
  void Startup() override;
  void Render(int loop, double time) override;

 private:
  Getter getter_;
  Setter setter_;
  std::vector<Vec3> offsets_;
  Vec3 base_;
};

}  // namespace engine
