#pragma once

#include <string>
#include <string_view>

struct _TTF_Font;

namespace engine {

// The game's one typeface at every pixel size, regular and bold, opened on
// first use through SDL_ttf (no display needed). Text layout measures with
// it and the SDL renderer rasterises with it. Without any font file it
// reports an error once, measures with an estimate and draws no text.
class FontLibrary {
 public:
  struct Metrics {
    int ascent = 0;
    int descent = 0;  // negative, below the baseline
    int lineSkip = 0;
    int height = 0;
  };

  static bool available();
  static std::string fontPath();
  static Metrics GetMetrics(int pixelSize, bool bold);
  static float Advance(char32_t codepoint, int pixelSize, bool bold);
  static float Width(std::string_view utf8, int pixelSize, bool bold);
  // The SDL_ttf font set to this size, or null when there is none. The same
  // font serves every size, so use it before asking for another size.
  static _TTF_Font* Get(int pixelSize, bool bold);
  // Closes the fonts (they are opened again when next asked for).
  static void Shutdown();

  static constexpr int kMinPixelSize = 1;
  static constexpr int kMaxPixelSize = 400;
};

}  // namespace engine
