#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Vec2.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// Breaks a label's text into lines and styled runs, measured with the game's
// font. Works in output pixels: font sizes are multiplied by scale (pixels
// per UI unit) and the box is the label's rectangle in pixels. Lines break at
// spaces and between characters of scripts written without spaces; a word
// wider than the box breaks between characters.
class TextLayout {
 public:
  static constexpr size_t kAllGlyphs = static_cast<size_t>(-1);
  struct Settings {
    int fontSize = 14;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;      // else lines run past the box
    bool truncate = true;  // lines below the box are dropped (the first stays)
    float lineSpacing = 1;
    bool richText = true;
    // No glyph is drawn smaller than this many pixels (spans of a smaller size included).
    int minPixelSize = 0;
    // Only this many glyphs are laid out, followed by an ellipsis; none: all of them.
    size_t glyphLimit = kAllGlyphs;
    // When set, the unit letters of numbers in the myriad form are drawn smaller in this
    // colour (see NumberUnits).
    std::optional<Color> unitColor;

    bool operator==(const Settings&) const = default;
  };
  struct Run {
    std::string text;
    Vec2 position;  // top-left of the run's line box, pixels from the box's top-left
    float width = 0;
    int pixelSize = 0;
    bool bold = false;
    std::optional<Color> color;  // from markup; else the label's colour
    int line = 0;                // which kept line the run is on, from 0
  };
  struct Result {
    std::vector<Run> runs;
    Vec2 size;  // width of the widest line and height of the lines kept
    int lineCount = 0;
    bool fits = true;  // nothing was dropped and no line is wider than the box
    bool dropped = false;  // lines fell below the box and were left out
    bool tooWide = false;  // a kept line is wider than the box
    size_t glyphCount = 0;  // glyphs of the whole text, before any limit
  };

  static Result Build(std::string_view text, const Settings& settings, Vec2 box, float scale);
  // True for scripts written without spaces, where a line may break between
  // any two characters (Chinese characters, kana, full-width forms).
  static bool BreaksAnywhere(char32_t codepoint);
};

}  // namespace engine
