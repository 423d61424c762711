/*
 * Finds one typeface, opens it when first needed and remembers what it measures. Get is the single
 * way to a font: it locates the file, starts SDL_ttf, then opens the style or switches its size.
 * GetMetrics and Advance look in their caches first, then ask Get, and fall back to estimates. All
 * of it shares one static state without a lock, so calls must not overlap between threads.
 */
#include "engine/render/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "base/Utf8.h"
#include "engine/Log.h"
#include "engine/render/FontLocator.h"

namespace engine {
namespace {

struct FontState {
  bool located = false;
  std::optional<FontLocator::Match> regular;
  std::optional<FontLocator::Match> bold;
  bool syntheticBold = false;
  bool ttfStarted = false;
  bool ttfFailed = false;
  // Arrays by style hold regular at 0 and bold at 1.
  bool openFailed[2] = {false, false};
  // One font per style, switched between sizes: opening the collection file
  // costs milliseconds, a size switch microseconds.
  TTF_Font* fonts[2] = {nullptr, nullptr};
  // The size each open font is set to now; 0 while it is closed.
  int sizes[2] = {0, 0};
  std::unordered_map<uint64_t, float> advances;
  std::unordered_map<int, FontLibrary::Metrics> metrics;
};

FontState& State() {
  static FontState state;
  return state;
}

// The style takes the lowest bit, so keys never collide: size 16 gives 32 for regular and 33 for
// bold.
int Key(int pixelSize, bool bold) {
  return pixelSize * 2 + (bold ? 1 : 0);
}

int ClampSize(int pixelSize) {
  return std::clamp(pixelSize, FontLibrary::kMinPixelSize, FontLibrary::kMaxPixelSize);
}

bool StartTtf() {
  FontState& s = State();
  if (s.ttfStarted) return true;
  if (s.ttfFailed) return false;
  if (TTF_Init() != 0) {
    if (!s.ttfFailed) Log::Error(std::string("fonts: SDL_ttf does not start: ") + TTF_GetError());
    // Remembered so that later calls neither retry nor log again until Shutdown clears it.
    s.ttfFailed = true;
    return false;
  }
  s.ttfStarted = true;
  return true;
}

void Locate() {
  FontState& s = State();
  if (s.located) return;
  // Set before the search, so one that finds nothing is not repeated, not even after Shutdown.
  s.located = true;
  s.regular = FontLocator::Find(false);
  s.bold = FontLocator::Find(true);
  if (!s.regular) {
    Log::Error("fonts: fontconfig offers no font file; text will not be drawn");
    return;
  }
  // A bold face from another family would not match; embolden the regular one.
  if (!s.bold || s.bold->family != s.regular->family ||
      (s.bold->path == s.regular->path && s.bold->index == s.regular->index)) {
    s.bold = s.regular;
    s.syntheticBold = true;
  }
  Log::Info("fonts: " + s.regular->family + " from " + s.regular->path);
}

}  // namespace

bool FontLibrary::available() {
  Locate();
  return State().regular.has_value();
}

std::string FontLibrary::fontPath() {
  Locate();
  return State().regular ? State().regular->path : std::string();
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold) {
  FontState& s = State();
  Locate();
  if (!s.regular || !StartTtf()) return nullptr;
  pixelSize = ClampSize(pixelSize);
  int style = bold ? 1 : 0;
  // A reference into the state, so the font opened below is kept for later calls.
  TTF_Font*& font = s.fonts[style];
  if (!font) {
    if (s.openFailed[style]) return nullptr;
    const FontLocator::Match& face = bold ? *s.bold : *s.regular;
    // One collection file can hold several faces; the index picks the right one.
    font = TTF_OpenFontIndex(face.path.c_str(), pixelSize, face.index);
    if (!font) {
      Log::Error("fonts: cannot open " + face.path + ": " + TTF_GetError() +
                 "; text will not be drawn");
      s.openFailed[style] = true;
      return nullptr;
    }
    if (bold && s.syntheticBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    // Layout adds glyph advances one by one; rasterising must agree with it.
    TTF_SetFontKerning(font, 0);
    s.sizes[style] = pixelSize;
  }
  if (s.sizes[style] != pixelSize) {
    // On failure the recorded size stays as it was, so the next request tries the switch again.
    if (TTF_SetFontSize(font, pixelSize) != 0) return nullptr;
    s.sizes[style] = pixelSize;
  }
  return font;
}

FontLibrary::Metrics FontLibrary::GetMetrics(int pixelSize, bool bold) {
  pixelSize = ClampSize(pixelSize);
  FontState& s = State();
  int key = Key(pixelSize, bold);
  auto it = s.metrics.find(key);
  if (it != s.metrics.end()) return it->second;
  Metrics m;
  if (TTF_Font* font = Get(pixelSize, bold)) {
    m.ascent = TTF_FontAscent(font);
    m.descent = TTF_FontDescent(font);
    m.lineSkip = TTF_FontLineSkip(font);
    m.height = TTF_FontHeight(font);
  } else {
    // An estimate close to the usual font, so layouts keep their shape.
    m.ascent = static_cast<int>(pixelSize * 0.88f + 0.5f);
    m.descent = -static_cast<int>(pixelSize * 0.24f + 0.5f);
    m.lineSkip = m.height = m.ascent - m.descent;
  }
  // Estimates are cached like real values and stay until Shutdown.
  s.metrics[key] = m;
  return m;
}

float FontLibrary::Advance(char32_t codepoint, int pixelSize, bool bold) {
  pixelSize = ClampSize(pixelSize);
  FontState& s = State();
  // Size and style fill the upper 32 bits and the code point the lower, so a character has its own
  // entry for each size and style.
  uint64_t key = (static_cast<uint64_t>(Key(pixelSize, bold)) << 32) | codepoint;
  auto it = s.advances.find(key);
  if (it != s.advances.end()) return it->second;
  float advance = 0;
  TTF_Font* font = Get(pixelSize, bold);
  int value = 0;
  // Without a font, or when the lookup fails, the width is estimated: at size 20 a Latin letter
  // counts as 11 pixels and a Hangul syllable as 20.
  if (font && TTF_GlyphMetrics32(font, codepoint, nullptr, nullptr, nullptr, nullptr, &value) == 0)
    advance = static_cast<float>(value);
  else
    advance = pixelSize * (codepoint < 0x1100 ? 0.55f : 1.f);
  s.advances[key] = advance;
  return advance;
}

float FontLibrary::Width(std::string_view utf8, int pixelSize, bool bold) {
  float width = 0;
  // The loop has no step of its own; it relies on Next to move pos past the character it reads.
  for (size_t pos = 0; pos < utf8.size();)
    width += Advance(base::Utf8::Next(utf8, pos), pixelSize, bold);
  return width;
}

// Fonts must be closed before TTF_Quit ends the library that owns them. The located files are
// kept, so the next Get reopens them without a new search, and the cleared failure flags let it
// try again.
void FontLibrary::Shutdown() {
  FontState& s = State();
  for (int style = 0; style < 2; ++style) {
    if (s.fonts[style]) TTF_CloseFont(s.fonts[style]);
    s.fonts[style] = nullptr;
    s.sizes[style] = 0;
  }
  s.advances.clear();
  s.metrics.clear();
  if (s.ttfStarted) TTF_Quit();
  s.ttfStarted = false;
  s.ttfFailed = false;
  s.openFailed[0] = s.openFailed[1] = false;
}

}  // namespace engine
