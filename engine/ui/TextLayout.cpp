/*
 * Turns a label's text into positioned runs in a single pass through Build, which keeps no state
 * between calls. The text becomes styled spans, the spans become measured glyphs, the glyphs are
 * cut into lines, and the lines that stay become runs of one style each. Glyphs refer back to
 * their span by index and byte range, so the spans must not change once the glyphs are made. The
 * fit flags are set along the way, where lines are dropped or found too wide.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Utf8.h"
#include "engine/render/FontLibrary.h"
#include "engine/ui/NumberUnits.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {

// One measured character. span indexes both spans and styles, and the byte range is within that
// span's own text, end exclusive.
struct Glyph {
  char32_t codepoint;
  int span;
  size_t byteBegin;
  size_t byteEnd;
  float advance;
  bool ellipsis = false;  // drawn as "…" in place of the glyphs left out
};

// The code point is used for measuring and the string for output, so both must name the same
// character.
constexpr char32_t kEllipsis = 0x2026;
constexpr const char* kEllipsisText = "\xE2\x80\xA6";

// ascent and lineSkip stay 0 until the whole text is broken, as they depend on which glyphs end up
// on the line.
struct Line {
  size_t begin;  // glyph range, end exclusive, trailing spaces left out
  size_t end;
  float width;
  int ascent;
  int lineSkip;
};

struct SpanStyle {
  int pixelSize;
  bool bold;
};

// A line break is not a space here, since it ends a line by itself. A no-break space (U+00A0) is
// not one either, so no line breaks at it.
bool IsSpace(char32_t cp) {
  return cp == ' ' || cp == '\t' || cp == 0x3000;
}

}  // namespace

TextLayout::Result TextLayout::Build(std::string_view text, const Settings& settings, Vec2 box,
                                     float scale) {
  Result result;
  std::vector<RichText::Span> spans;
  if (settings.richText)
    spans = RichText::Parse(text);
  else if (!text.empty())
    spans.push_back({std::string(text), std::nullopt, false, std::nullopt});
  // This must come before measuring: it replaces the spans that the glyphs index, and the smaller
  // letters need their own advances.
  if (settings.unitColor)
    spans =
        NumberUnits::SetApart(spans, static_cast<float>(settings.fontSize), *settings.unitColor);

  // UI units to whole pixels: size 14 at scale 1.5 gives 21, which is then held between the larger
  // of the two minimums and the font's maximum.
  auto pixelSizeOf = [&](float size) {
    return std::clamp(static_cast<int>(std::lround(size * scale)),
                      std::max(FontLibrary::kMinPixelSize, settings.minPixelSize),
                      FontLibrary::kMaxPixelSize);
  };
  std::vector<SpanStyle> styles;
  std::vector<Glyph> glyphs;
  for (size_t s = 0; s < spans.size(); ++s) {
    const RichText::Span& span = spans[s];
    SpanStyle style{pixelSizeOf(span.size.value_or(static_cast<float>(settings.fontSize))),
                    settings.bold || span.bold};
    styles.push_back(style);
    for (size_t pos = 0; pos < span.text.size();) {
      size_t begin = pos;
      char32_t cp = base::Utf8::Next(span.text, pos);
      // Dropping the carriage return makes "\r\n" count as one line break.
      if (cp == '\r') continue;
      float advance = cp == '\n' ? 0 : FontLibrary::Advance(cp, style.pixelSize, style.bold);
      glyphs.push_back({cp, static_cast<int>(s), begin, pos, advance, false});
    }
  }
  result.glyphCount = glyphs.size();
  // A limit equal to the glyph count cuts nothing and adds no ellipsis. "Hello world" with a limit
  // of 6 keeps "Hello ", loses the space and becomes "Hello…".
  if (settings.glyphLimit < glyphs.size()) {
    glyphs.resize(settings.glyphLimit);
    // Spaces and line breaks before the ellipsis would leave it floating.
    while (!glyphs.empty() && (IsSpace(glyphs.back().codepoint) || glyphs.back().codepoint == '\n'))
      glyphs.pop_back();
    int span = glyphs.empty() ? 0 : glyphs.back().span;
    // The ellipsis takes the style of the last glyph kept and an empty byte range just after it,
    // so it adds no source text to its run.
    size_t at = glyphs.empty() ? 0 : glyphs.back().byteEnd;
    if (!styles.empty()) {
      const SpanStyle& style = styles[static_cast<size_t>(span)];
      glyphs.push_back(
          {kEllipsis, span, at, at, FontLibrary::Advance(kEllipsis, style.pixelSize, style.bold), true});
    }
  }
  // prefix[i] is the width of glyphs before i.
  std::vector<float> prefix(glyphs.size() + 1, 0);
  // The width of any glyph range is then one subtraction, prefix[end] - prefix[begin].
  for (size_t i = 0; i < glyphs.size(); ++i) prefix[i + 1] = prefix[i] + glyphs[i].advance;

  const float maxWidth = settings.wrap ? std::max(box.x, 0.f) : std::numeric_limits<float>::max();
  std::vector<Line> lines;
  // Trailing spaces are left out of the width too, so centred and right-aligned lines are placed
  // by their visible text.
  auto endLine = [&](size_t begin, size_t end) {
    while (end > begin && IsSpace(glyphs[end - 1].codepoint)) --end;
    lines.push_back({begin, end, prefix[end] - prefix[begin], 0, 0});
  };
  size_t lineStart = 0;
  size_t breakAt = std::string::npos;  // where the line may end and the next begin
  for (size_t i = 0; i < glyphs.size(); ++i) {
    char32_t cp = glyphs[i].codepoint;
    if (cp == '\n') {
      endLine(lineStart, i);
      lineStart = i + 1;
      breakAt = std::string::npos;
      continue;
    }
    bool space = IsSpace(cp);
    // A line may break before this glyph if it or the one before it belongs to a script written
    // without spaces.
    if (!space && i > lineStart && (BreaksAnywhere(cp) || BreaksAnywhere(glyphs[i - 1].codepoint)))
      breakAt = i;
    // A word longer than a line may need a second cut, between characters.
    while (!space && i > lineStart && prefix[i + 1] - prefix[lineStart] > maxWidth) {
      // With glyphs 10 wide and a limit of 50, "ab cdefghij" overflows at "e" and is cut after the
      // space, giving "ab". It overflows again at "h", where no break is left in the line, so the
      // cut falls there: "cdefg", then "hij". Since i must be past lineStart, each line gets at
      // least one glyph, even in a box of no width.
      size_t cut = (breakAt != std::string::npos && breakAt > lineStart) ? breakAt : i;
      endLine(lineStart, cut);
      lineStart = cut;
      while (lineStart < i && IsSpace(glyphs[lineStart].codepoint)) ++lineStart;
      breakAt = std::string::npos;
    }
    // Spaces never cause a cut themselves; they may hang past the edge, and endLine trims them.
    if (space) breakAt = i + 1;
  }
  // Text that ends in a line break gets a last empty line here; empty text gets no line.
  if (!glyphs.empty()) endLine(lineStart, glyphs.size());

  // Line heights from the largest style on each line.
  FontLibrary::Metrics base =
      FontLibrary::GetMetrics(pixelSizeOf(settings.fontSize), settings.bold);
  // The label's own metrics serve only lines without glyphs. The first glyph replaces them, so a
  // line made up of small spans is not held to the label's height.
  for (Line& line : lines) {
    line.ascent = base.ascent;
    line.lineSkip = base.lineSkip;
    bool first = true;
    for (size_t i = line.begin; i < line.end; ++i) {
      const SpanStyle& style = styles[glyphs[i].span];
      FontLibrary::Metrics m = FontLibrary::GetMetrics(style.pixelSize, style.bold);
      line.ascent = first ? m.ascent : std::max(line.ascent, m.ascent);
      line.lineSkip = first ? m.lineSkip : std::max(line.lineSkip, m.lineSkip);
      first = false;
    }
  }

  // Which lines stay, and where each starts.
  std::vector<float> tops;
  float y = 0;
  size_t kept = 0;
  // With a lineSkip of 20, spacing 1 and a box 50 high, the tops are 0 and 20; the third line
  // would end at 60 and is dropped, leaving a height of 40. The half pixel of slack keeps rounding
  // from dropping a line.
  for (size_t l = 0; l < lines.size(); ++l) {
    if (l > 0) y += lines[l - 1].lineSkip * settings.lineSpacing;
    if (settings.truncate && l > 0 && y + lines[l].lineSkip > box.y + 0.5f) {
      result.fits = false;
      result.dropped = true;
      break;
    }
    tops.push_back(y);
    ++kept;
  }
  float height = kept > 0 ? tops[kept - 1] + lines[kept - 1].lineSkip : 0;
  // A first line taller than the box is drawn whole, past it: nothing is lost.
  if (settings.truncate && height > box.y + 0.5f) result.fits = false;

  Vec2 align = AnchorFractions(settings.alignment);
  // The offset is negative when the text is taller than the box: 140 in a box of 100, aligned to
  // the middle, starts at -20 and overflows equally at both ends.
  float offsetY = (box.y - height) * align.y;
  float widest = 0;
  for (size_t l = 0; l < kept; ++l) {
    const Line& line = lines[l];
    widest = std::max(widest, line.width);
    if (line.width > box.x + 0.5f) {
      result.fits = false;
      result.tooWide = true;
    }
    float offsetX = (box.x - line.width) * align.x;
    size_t i = line.begin;
    // Each pass takes the longest stretch of one span, as a run has a single size, weight and
    // colour.
    while (i < line.end) {
      size_t j = i;
      while (j < line.end && glyphs[j].span == glyphs[i].span) ++j;
      const RichText::Span& span = spans[glyphs[i].span];
      const SpanStyle& style = styles[glyphs[i].span];
      Run run;
      run.text = span.text.substr(glyphs[i].byteBegin, glyphs[j - 1].byteEnd - glyphs[i].byteBegin);
      if (glyphs[j - 1].ellipsis) run.text += kEllipsisText;
      run.pixelSize = style.pixelSize;
      run.bold = style.bold;
      run.color = span.color;
      run.line = static_cast<int>(l);
      run.width = prefix[j] - prefix[i];
      // Runs of different sizes share the line's baseline.
      int ascent = FontLibrary::GetMetrics(style.pixelSize, style.bold).ascent;
      // With a line ascent of 20, a run whose ascent is 12 is moved down by 8.
      run.position = {offsetX + prefix[i] - prefix[line.begin],
                      offsetY + tops[l] + static_cast<float>(line.ascent - ascent)};
      result.runs.push_back(std::move(run));
      i = j;
    }
  }
  result.size = {widest, height};
  result.lineCount = static_cast<int>(kept);
  return result;
}

// Hangul syllables lie outside these ranges, so Korean text wraps at its spaces.
bool TextLayout::BreaksAnywhere(char32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) ||  // CJK radicals, kana, ideographs
         (cp >= 0xF900 && cp <= 0xFAFF) ||  // compatibility ideographs
         (cp >= 0xFF00 && cp <= 0xFFEF) ||  // full-width forms
         (cp >= 0x20000 && cp <= 0x2FFFF);  // rare ideographs
}

}  // namespace engine
