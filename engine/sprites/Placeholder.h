#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Color.h"

namespace engine {

// How a sprite without art looks: a colour derived from its name (FNV-1a
// hash to a hue, fixed saturation and value), so the same name has the same
// colour on every run and machine, and a short label made of the first
// letters of the name's parts ("card_frame_7" reads "CF7").
class Placeholder {
 public:
  static constexpr float kSaturation = 0.55f;
  static constexpr float kValue = 0.85f;
  static constexpr size_t kMaxLabelLength = 3;

  static uint32_t Hash(std::string_view name);
  static Color ColorFor(std::string_view name);
  static std::string LabelFor(std::string_view name);
  // Black or white, whichever reads better on the colour.
  static Color LabelColorOn(Color fill);
  static Color FromHsv(float hue, float saturation, float value);
};

}  // namespace engine
