#pragma once

#include <optional>
#include <string>

#include "engine/Color.h"
#include "engine/ui/DrawnTexts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// A text label in a UI rectangle: UTF-8 text, with rich-text markup (colour,
// bold, size; see RichText) unless switched off, in the game's font. It
// aligns in nine ways, wraps or overflows sideways, truncates or overflows
// downwards, and can shrink its size to fit (best fit). Its preferred width
// and height are what the text needs.
//
// No text is drawn under the screen's minimum size (MinimumPixelSize): a
// smaller size, of the label or of a span of its markup, is raised to it. A
// text that does not fit its box shrinks down to that minimum and then ends
// in "…": it is never cut off unmarked. A box without
// width or height (sized by its text) and a sideways overflow without a
// width do not count as limits.
class Text : public Cloneable<Text, Graphic> {
 public:
  enum class HorizontalWrapMode { Wrap, Overflow };
  enum class VerticalWrapMode { Truncate, Overflow };
  enum class FontStyle { Normal, Bold };

  Text() = default;
  explicit Text(std::string text) : text_(std::move(text)) {}

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle style) { fontStyle_ = style; }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode mode) { horizontalOverflow_ = mode; }
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode mode) { verticalOverflow_ = mode; }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
  bool supportRichText() const { return supportRichText_; }
  void SetSupportRichText(bool support) { supportRichText_ = support; }
  bool resizeTextForBestFit() const { return bestFit_; }
  void SetResizeTextForBestFit(bool bestFit) { bestFit_ = bestFit; }
  int resizeTextMinSize() const { return bestFitMin_; }
  int resizeTextMaxSize() const { return bestFitMax_; }
  void SetResizeTextMinSize(int size) { bestFitMin_ = size; }
  void SetResizeTextMaxSize(int size) { bestFitMax_ = size; }
  // Written by a player (names, chat, mail): shown as written, in any language.
  bool playerWritten() const { return playerWritten_; }
  void SetPlayerWritten(bool written) { playerWritten_ = written; }

  // The smallest font size in pixels on a screen of this size: 12 at 1280 x 720, in step with
  // the screen below it, never under 10.
  static int MinimumPixelSize(int screenWidth, int screenHeight);
  // The colour the unit letters of myriad-form numbers are set apart in ("2A7750" draws its
  // "A" smaller in this colour); unset draws them as the rest of the text.
  const std::optional<Color>& unitColor() const { return unitColor_; }
  void SetUnitColor(std::optional<Color> color) { unitColor_ = color; }

  // Width of the widest line without wrapping, in UI units.
  float preferredWidth() const;
  // Height of all lines, wrapped at the rectangle's width when wrapping.
  float preferredHeight() const;

  void Draw(DrawContext& context) override;

 private:
  TextLayout::Settings LayoutSettings(int fontSize) const;
  const TextLayout::Result& LayoutFor(Vec2 box, float scale);
  // Lays the text out in the box by the fitting rule above; sets the fit.
  TextLayout::Result Fitted(const TextLayout::Settings& settings, Vec2 box, float scale,
                            DrawnTexts::Fit& fit) const;
  void Record(const TextLayout::Result& layout, Vec2 topLeft, Vec2 box) const;

  std::string text_;
  int fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  float lineSpacing_ = 1;
  bool supportRichText_ = true;
  bool bestFit_ = false;
  int bestFitMin_ = 10;
  int bestFitMax_ = 40;
  bool playerWritten_ = false;
  std::optional<Color> unitColor_;

  // The layout of the last draw, kept while nothing it depends on changes.
  struct Cache {
    std::string text;
    TextLayout::Settings settings;
    Vec2 box;
    float scale = 0;
    bool bestFit = false;
    int bestFitMin = 0;
    int bestFitMax = 0;
    bool valid = false;
    TextLayout::Result result;
    DrawnTexts::Fit fit = DrawnTexts::Fit::whole;
  };
  Cache cache_;
};

}  // namespace engine
