/*
 * Splits number text into digit spans and smaller, recoloured unit letters. SetApart copies the
 * source span for each piece, so bold and other styling carry over, and asks IsUnitAt about each
 * position.
 */
#include "engine/ui/NumberUnits.h"

namespace engine {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

bool NumberUnits::IsUnitAt(std::string_view text, size_t index) {
  if (index == 0 || index >= text.size()) return false;
  char c = text[index];
  if (c < 'A' || c > 'O' || !IsDigit(text[index - 1])) return false;
  // In "2A7750" the A passes; in "2AB" it fails because a letter follows.
  return index + 1 == text.size() || !IsLetter(text[index + 1]);
}

std::vector<RichText::Span> NumberUnits::SetApart(const std::vector<RichText::Span>& spans,
                                                  float fontSize, Color unitColor) {
  std::vector<RichText::Span> out;
  out.reserve(spans.size());
  for (const RichText::Span& span : spans) {
    // First byte not yet written out.
    size_t start = 0;
    for (size_t i = 0; i < span.text.size(); ++i) {
      if (!IsUnitAt(span.text, i)) continue;
      if (i > start) {
        RichText::Span digits = span;
        digits.text = span.text.substr(start, i - start);
        out.push_back(std::move(digits));
      }
      RichText::Span unit = span;
      unit.text = span.text.substr(i, 1);
      unit.color = unitColor;
      // A 20 point number gets 14.4 point letters.
      unit.size = span.size.value_or(fontSize) * kSizeRatio;
      out.push_back(std::move(unit));
      start = i + 1;
    }
    // A unit needs a digit before it, so start is at least 2 once one was found; 0 means the span
    // passes whole.
    if (start == 0) {
      out.push_back(span);
    } else if (start < span.text.size()) {
      RichText::Span rest = span;
      rest.text = span.text.substr(start);
      out.push_back(std::move(rest));
    }
  }
  return out;
}

}  // namespace engine
