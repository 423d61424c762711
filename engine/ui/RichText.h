#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace engine {

// Reads the markup of text labels: <color=#RRGGBB>, <color=#RRGGBBAA>,
// <color=name>, <b> and <size=N>, each closed by its </tag>, nested freely.
// A tag that is not one of these, or is malformed, or closes nothing open,
// stays in the text as written; a tag left open applies to the end. Text
// between <noparse> and </noparse> is never markup.
class RichText {
 public:
  // A stretch of text in one style. Unset colour and size mean the label's.
  struct Span {
    std::string text;
    std::optional<Color> color;
    bool bold = false;
    std::optional<float> size;

    bool operator==(const Span&) const = default;
  };

  static std::vector<Span> Parse(std::string_view text);
  // The text without its markup.
  static std::string Strip(std::string_view text);
  // Text from outside (another player's name, a chat line, a remote message) made safe to put
  // into markup: it shows exactly as written and can open, close or break no tag around it.
  static std::string Escape(std::string_view text);
  // "#RRGGBB", "#RRGGBBAA" (also "#RGB" and "#RGBA") or a colour name (red,
  // green, blue, white, black, yellow, cyan, magenta, grey, gray, orange,
  // purple, brown, aqua, lime, maroon, navy, olive, silver, teal, fuchsia,
  // darkblue, lightblue), upper or lower case.
  static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine
