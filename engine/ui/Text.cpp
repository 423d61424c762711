#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/DrawContext.h"
#include "engine/render/FontLibrary.h"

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

const TextLayout::Result& Text::LayoutFor(Vec2 box, float scale) {
  TextLayout::Settings settings = LayoutSettings(fontSize_);
  if (cache_.valid && cache_.text == text_ && cache_.settings == settings && cache_.box == box &&
      cache_.scale == scale && cache_.bestFit == bestFit_ && cache_.bestFitMin == bestFitMin_ &&
      cache_.bestFitMax == bestFitMax_)
    return cache_.result;

  if (bestFit_) {
    // The largest size from min to max whose layout fits the box.
    int low = std::max(1, std::min(bestFitMin_, bestFitMax_));
    int high = std::max(low, bestFitMax_);
    TextLayout::Result best = TextLayout::Build(text_, LayoutSettings(low), box, scale);
    while (low < high) {
      int mid = (low + high + 1) / 2;
      TextLayout::Result attempt = TextLayout::Build(text_, LayoutSettings(mid), box, scale);
      if (attempt.fits) {
        low = mid;
        best = std::move(attempt);
      } else {
        high = mid - 1;
      }
    }
    cache_.result = std::move(best);
  } else {
    cache_.result = TextLayout::Build(text_, settings, box, scale);
  }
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
