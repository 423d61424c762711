#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/render/DrawContext.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

constexpr float kUnbounded = std::numeric_limits<float>::max() / 4;

}  // namespace

void Text::SetFontSize(int size) {
  fontSize_ = std::clamp(size, 1, FontLibrary::kMaxPixelSize);
}

TextLayout::Settings Text::LayoutSettings(int fontSize) const {
  TextLayout::Settings s;
  s.fontSize = fontSize;
  s.bold = fontStyle_ == FontStyle::Bold;
  s.alignment = alignment_;
  s.wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
  s.truncate = verticalOverflow_ == VerticalWrapMode::Truncate;
  s.lineSpacing = lineSpacing_;
  s.richText = supportRichText_;
  s.unitColor = unitColor_;
  return s;
}

float Text::preferredWidth() const {
  TextLayout::Settings s = LayoutSettings(fontSize_);
  s.wrap = false;
  s.truncate = false;
  s.alignment = TextAnchor::UpperLeft;
  return TextLayout::Build(text_, s, {kUnbounded, kUnbounded}, 1).size.x;
}

float Text::preferredHeight() const {
  TextLayout::Settings s = LayoutSettings(fontSize_);
  s.truncate = false;
  s.alignment = TextAnchor::UpperLeft;
  return TextLayout::Build(text_, s, {rect().width, kUnbounded}, 1).size.y;
}

namespace {

// Whether a layout keeps all of its text inside the limits its box sets.
bool InsideBox(const TextLayout::Result& layout, Vec2 box) {
  return !(box.y > 0.5f && layout.dropped) && !(box.x > 0.5f && layout.tooWide);
}

}  // namespace

int Text::MinimumPixelSize(int screenWidth, int screenHeight) {
  double step = std::min(screenWidth / 1280.0, screenHeight / 720.0);
  return std::max(10, static_cast<int>(std::lround(12 * step)));
}

TextLayout::Result Text::Fitted(const TextLayout::Settings& own, Vec2 box, float scale,
                                DrawnTexts::Fit& fit) const {
  TextLayout::Settings s = own;
  // No glyph goes under the screen's minimum (the settings carry it), whatever size the label or
  // a span of its markup asks for: the layout raises them. Best fit starts from its largest
  // size, and any text that does not fit may shrink down to the size that draws at the minimum.
  const int smallest = std::max(1, static_cast<int>(std::ceil(s.minPixelSize / scale - 0.01f)));
  if (bestFit_) s.fontSize = std::max({1, bestFitMin_, bestFitMax_});
  s.fontSize = std::max(s.fontSize, smallest);
  TextLayout::Result full = TextLayout::Build(text_, s, box, scale);
  fit = DrawnTexts::Fit::whole;
  if (InsideBox(full, box)) return full;

  std::optional<TextLayout::Result> best;
  for (int low = smallest, high = s.fontSize - 1; low <= high;) {
    int mid = (low + high) / 2;
    s.fontSize = mid;
    TextLayout::Result attempt = TextLayout::Build(text_, s, box, scale);
    if (InsideBox(attempt, box)) {
      best = std::move(attempt);
      low = mid + 1;
    } else {
      high = mid - 1;
    }
  }
  fit = DrawnTexts::Fit::shrunk;
  if (best) return std::move(*best);

  // At the smallest size: as many characters as fit, then "…".
  s.fontSize = smallest;
  TextLayout::Result least = TextLayout::Build(text_, s, box, scale);
  for (size_t low = 0, high = least.glyphCount; low < high;) {
    size_t mid = (low + high) / 2;
    s.glyphLimit = mid;
    TextLayout::Result attempt = TextLayout::Build(text_, s, box, scale);
    if (InsideBox(attempt, box)) {
      best = std::move(attempt);
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  fit = best ? DrawnTexts::Fit::ellipsised : DrawnTexts::Fit::cut;
  return best ? std::move(*best) : std::move(least);
}

const TextLayout::Result& Text::LayoutFor(Vec2 box, float scale) {
  TextLayout::Settings settings = LayoutSettings(fontSize_);
  // The screen's minimum shapes the layout: a new size lays it out again.
  settings.minPixelSize = MinimumPixelSize(Screen::width(), Screen::height());
  if (cache_.valid && cache_.text == text_ &&
      cache_.settings == settings && cache_.box == box && cache_.scale == scale &&
      cache_.bestFit == bestFit_ && cache_.bestFitMin == bestFitMin_ &&
      cache_.bestFitMax == bestFitMax_)
    return cache_.result;

  cache_.result = Fitted(settings, box, scale, cache_.fit);
  cache_.text = text_;
  cache_.settings = settings;
  cache_.box = box;
  cache_.scale = scale;
  cache_.bestFit = bestFit_;
  cache_.bestFitMin = bestFitMin_;
  cache_.bestFitMax = bestFitMax_;
  cache_.valid = true;
  return cache_.result;
}

void Text::Record(const TextLayout::Result& layout, Vec2 topLeft, Vec2 box) const {
  DrawnTexts::Entry entry;
  entry.x = topLeft.x;
  entry.y = topLeft.y;
  entry.w = box.x;
  entry.h = box.y;
  entry.fit = cache_.fit;
  entry.player = playerWritten_;
  int line = 0;
  for (const TextLayout::Run& run : layout.runs) {
    if (run.line != line) entry.text += "\n";
    line = run.line;
    entry.text += run.text;
    entry.px = entry.px == 0 ? run.pixelSize : std::min(entry.px, run.pixelSize);
  }
  DrawnTexts::Add(std::move(entry));
}

void Text::Draw(DrawContext& context) {
  if (text_.empty() || context.clippedAway()) return;
  Rect r = rect();
  auto corners = context.PixelCorners(transform(), r);
  Vec2 topLeft{std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y)};
  // Rounded to a fraction of a pixel, so a moving camera's float noise does
  // not lay the text out again every frame.
  auto steady = [](float v) { return std::round(v * 64) / 64; };
  Vec2 box{steady(std::abs(corners[1].x - corners[0].x)),
           steady(std::abs(corners[3].y - corners[0].y))};
  // Pixels per UI unit, measured along the label's height.
  Vec2 up = context.ToPixels(transform().TransformPoint({0, 1, 0})) -
            context.ToPixels(transform().TransformPoint({0, 0, 0}));
  float scale = std::round(up.Length() * 1024) / 1024;
  if (!(scale > 0)) return;

  const TextLayout::Result& layout = LayoutFor(box, scale);
  if (DrawnTexts::recording()) Record(layout, topLeft, box);
  Color base = color();
  for (const TextLayout::Run& run : layout.runs) {
    Color c = base;
    if (run.color) c = {run.color->r, run.color->g, run.color->b, run.color->a * base.a};
    c = DrawColor(context, c);
    if (c.a <= 0) continue;
    Vec2 at{std::round(topLeft.x + run.position.x), std::round(topLeft.y + run.position.y)};
    context.renderer().DrawText({run.text, run.pixelSize, run.bold}, at, c);
  }
}

}  // namespace engine
