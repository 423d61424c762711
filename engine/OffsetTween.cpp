/*
 * Captures the value at startup and, on each render, sets it to that base plus an offset
 * interpolated between two neighbours in the list.
 */
#include "engine/OffsetTween.h"

#include <algorithm>
#include <cmath>

namespace engine {

OffsetTween::OffsetTween(Getter getter, Setter setter, std::vector<Vec3> offsets, float duration)
    : Tween(duration, Ease::Linear),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      offsets_(std::move(offsets)) {
  // Keeps last at 0 or more in Render, so its indexing is valid.
  if (offsets_.empty()) offsets_.push_back({});
}

void OffsetTween::Startup() {
  base_ = getter_();
}

void OffsetTween::Render(int loop, double time) {
  int last = static_cast<int>(offsets_.size()) - 1;
  // With 5 offsets and a fraction of 0.6, at is 2.4: 40% of the way from offset 2 to offset 3.
  float at = std::clamp(EasedFraction(loop, time), 0.f, 1.f) * static_cast<float>(last);
  int index = std::min(static_cast<int>(std::floor(at)), last);
  if (index == last) {
    setter_(base_ + offsets_[last]);
    return;
  }
  setter_(base_ + Vec3::Lerp(offsets_[index], offsets_[index + 1], at - static_cast<float>(index)));
}

}  // namespace engine
