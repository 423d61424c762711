#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/ui/RichText.h"

namespace engine {

// Sets the unit letters of the myriad number form apart for drawing: in "2A7750" the "A" (one
// unit of ten thousand) becomes its own smaller span in the unit colour, so the text reads as
// 2 units and 7750 rather than as one hexadecimal word. The text itself is never changed. A unit
// letter is a capital A to O right after a digit and not followed by another letter.
class NumberUnits {
 public:
  // The unit letters' size against the number's.
  static constexpr float kSizeRatio = 0.72f;

  static bool IsUnitAt(std::string_view text, size_t index);
  // The spans with every unit letter split into a span of its own; the span's colour stays on
  // the digits, the unit colour goes on the letters. fontSize is the label's size, for spans
  // without a size of their own.
  static std::vector<RichText::Span> SetApart(const std::vector<RichText::Span>& spans,
                                              float fontSize, Color unitColor);
};

}  // namespace engine
