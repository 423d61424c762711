/*
 * Checks how a text is broken into lines, measured, styled and placed. Tests call
 * TextLayout::Build with settings, a box and a scale, then read the line count, the block's size
 * and its runs; a few go through a Text label and a drawn frame instead. Glyph sizes depend on the
 * font, so the tests measure a word or a line first and derive their boxes and expectations from
 * that. Positions count from the box's top left corner, with y growing downwards.
 */
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include "base/Utf8.h"
#include "engine/GameObject.h"
#include "engine/render/DrawPass.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"

namespace {

using engine::Text;
using engine::TextAnchor;
using engine::TextLayout;
using engine::Vec2;

// Large enough that nothing wraps or is dropped, so Build returns the text's natural size.
constexpr Vec2 kWide{100000, 100000};

// Changes the font size only. The tests rely on the other defaults: wrapping, truncation and rich
// text on, single line spacing, and alignment to the upper left.
TextLayout::Settings Size(int size) {
  TextLayout::Settings s;
  s.fontSize = size;
  return s;
}

TEST(TextLayoutTest, WidthGrowsWithTheText) {
  float previous = 0;
  for (const char* text :
       {"삼", "삼국", "삼국지", "삼국지 영웅전", "삼국지 영웅전 Three Kingdoms"}) {
    float width = TextLayout::Build(text, Size(24), kWide, 1).size.x;
    EXPECT_GT(width, previous) << text;
    previous = width;
  }
  // An empty text has no height either, not even that of one blank line.
  EXPECT_EQ(TextLayout::Build("", Size(24), kWide, 1).size, (Vec2{0, 0}));
}

TEST(TextLayoutTest, BiggerFontIsWiderAndTaller) {
  auto small = TextLayout::Build("관우 장비", Size(20), kWide, 1);
  auto big = TextLayout::Build("관우 장비", Size(40), kWide, 1);
  // The size doubles, but glyph measures need not double exactly, so a factor of 1.8 is asked for.
  EXPECT_GT(big.size.x, small.size.x * 1.8f);
  EXPECT_GT(big.size.y, small.size.y * 1.8f);
  // The scale turns UI units into pixels.
  auto scaled = TextLayout::Build("관우 장비", Size(20), kWide, 2);
  EXPECT_EQ(scaled.runs[0].pixelSize, 40);
}

TEST(TextLayoutTest, WrapsAtSpacesWithinTheBox) {
  TextLayout::Settings s = Size(20);
  float oneWord = TextLayout::Build("gold", s, kWide, 1).size.x;
  // Two words and a space fit into 2.5 word widths, three words don't, so four words make two
  // lines.
  auto result = TextLayout::Build("gold gold gold gold", s, {oneWord * 2.5f, 1000}, 1);
  EXPECT_EQ(result.lineCount, 2);
  EXPECT_LE(result.size.x, oneWord * 2.5f);
  ASSERT_EQ(result.runs.size(), 2u);
  // The space at the break belongs to neither line.
  EXPECT_EQ(result.runs[0].text, "gold gold");
  EXPECT_EQ(result.runs[1].text, "gold gold");
  EXPECT_GT(result.runs[1].position.y, result.runs[0].position.y);

  // The same box without wrapping: the text runs past the edge on a single line.
  s.wrap = false;
  EXPECT_EQ(TextLayout::Build("gold gold gold gold", s, {oneWord * 2.5f, 1000}, 1).lineCount, 1);
}

TEST(TextLayoutTest, ChineseAndLongWordsBreakBetweenCharacters) {
  TextLayout::Settings s = Size(20);
  float glyph = TextLayout::Build("漢", s, kWide, 1).size.x;
  // Three glyphs fit into 3.5 widths, so six make two lines although the text has no space.
  EXPECT_EQ(TextLayout::Build("漢漢漢漢漢漢", s, {glyph * 3.5f, 1000}, 1).lineCount, 2);
  float letter = TextLayout::Build("m", s, kWide, 1).size.x;
  // A word too long for a line is split as well: four letters fit, so ten fall into 4 + 4 + 2.
  EXPECT_EQ(TextLayout::Build("mmmmmmmmmm", s, {letter * 4.5f, 1000}, 1).lineCount, 3);
}

TEST(TextLayoutTest, NewlinesStartLinesAndTruncationDropsWhatDoesNotFit) {
  TextLayout::Settings s = Size(20);
  auto all = TextLayout::Build("하나\n둘\n셋", s, kWide, 1);
  EXPECT_EQ(all.lineCount, 3);
  float lineHeight = all.size.y / 3;
  // Room for 2.2 lines keeps two whole ones. The third is dropped, and fits reports the loss.
  auto cut = TextLayout::Build("하나\n둘\n셋", s, {1000, lineHeight * 2.2f}, 1);
  EXPECT_EQ(cut.lineCount, 2);
  EXPECT_FALSE(cut.fits);
  // Without truncation the same box keeps all three lines and lets them run out at the bottom.
  s.truncate = false;
  EXPECT_EQ(TextLayout::Build("하나\n둘\n셋", s, {1000, lineHeight * 2.2f}, 1).lineCount, 3);
  // The first line stays even in a box too small for it.
  s.truncate = true;
  EXPECT_EQ(TextLayout::Build("하나\n둘", s, {1000, 1}, 1).lineCount, 1);
}

TEST(TextLayoutTest, LineSpacingSpreadsLines) {
  TextLayout::Settings s = Size(20);
  // The first line starts at 0, so the second one's y is the distance between lines, which doubles
  // with the spacing.
  float single = TextLayout::Build("a\nb", s, kWide, 1).runs[1].position.y;
  s.lineSpacing = 2;
  EXPECT_NEAR(TextLayout::Build("a\nb", s, kWide, 1).runs[1].position.y, single * 2, 0.01f);
}

TEST(TextLayoutTest, AlignmentPlacesTheBlock) {
  TextLayout::Settings s = Size(20);
  auto left = TextLayout::Build("삼국", s, {400, 200}, 1);
  // The space left over is 400 - w by 200 - h; the centre takes half of it as its offset, the
  // lower right all of it.
  s.alignment = TextAnchor::MiddleCenter;
  auto centre = TextLayout::Build("삼국", s, {400, 200}, 1);
  s.alignment = TextAnchor::LowerRight;
  auto right = TextLayout::Build("삼국", s, {400, 200}, 1);
  float w = left.size.x, h = left.size.y;
  EXPECT_EQ(left.runs[0].position, (Vec2{0, 0}));
  EXPECT_NEAR(centre.runs[0].position.x, (400 - w) / 2, 0.01f);
  EXPECT_NEAR(centre.runs[0].position.y, (200 - h) / 2, 0.01f);
  EXPECT_NEAR(right.runs[0].position.x, 400 - w, 0.01f);
  EXPECT_NEAR(right.runs[0].position.y, 200 - h, 0.01f);
}

TEST(TextLayoutTest, RichTextMakesStyledRunsOnOneBaseline) {
  TextLayout::Settings s = Size(20);
  auto result = TextLayout::Build("<color=#FFF900>Lv.7</color> <size=40>관우</size>", s, kWide, 1);
  // The three runs are the coloured text, the plain space between the tags, and the large text.
  ASSERT_EQ(result.runs.size(), 3u);
  EXPECT_EQ(result.runs[0].text, "Lv.7");
  EXPECT_TRUE(result.runs[0].color);
  // A run outside a color tag carries no colour of its own.
  EXPECT_FALSE(result.runs[1].color);
  EXPECT_EQ(result.runs[2].pixelSize, 40);
  // The small run sits lower so the baselines meet.
  EXPECT_GT(result.runs[0].position.y, result.runs[2].position.y);
  EXPECT_GT(result.runs[1].position.x, result.runs[0].position.x);
  // With rich text off, tags are ordinary characters and stay in the shown text.
  s.richText = false;
  EXPECT_EQ(TextLayout::Build("<b>x</b>", s, kWide, 1).runs[0].text, "<b>x</b>");
}

TEST(TextLayoutTest, LabelMeasuresItsPreferredSize) {
  test::Harness harness;
  auto* label = engine::GameObject::Create("Label")->AddComponent<Text>("유비 관우 장비");
  label->SetFontSize(30);
  label->transform().SetSizeDelta({100, 40});
  float width = label->preferredWidth();
  float oneLine = engine::FontLibrary::GetMetrics(30, false).lineSkip;
  // The preferred width is that of the unwrapped text, so it may exceed the rectangle's 100.
  EXPECT_GT(width, 100);
  // Wrapped at the rectangle's width, the text needs several lines.
  EXPECT_GT(label->preferredHeight(), oneLine * 1.5f);
  // With overflow the rectangle's width no longer wraps the text, so one line's height remains.
  label->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
  EXPECT_NEAR(label->preferredHeight(), oneLine, 0.01f);
  label->SetText("유비 관우 장비 조운");
  // A changed text has to be measured anew; a stale width would be equal, not greater.
  EXPECT_GT(label->preferredWidth(), width);
}

}  // namespace

namespace {

TEST(TextLayoutTest, BestFitShrinksTheTextUntilItFits) {
  test::Harness harness;
  auto* root = engine::GameObject::Create("Canvas");
  // One unit is one pixel, so the drawn size can be fed back to Build at scale 1 further down.
  root->AddComponent<engine::Canvas>()->SetScaleMode(engine::Canvas::ScaleMode::ConstantPixelSize);
  auto* object = engine::GameObject::Create("Label", root);
  object->transform().SetSizeDelta({240, 60});
  auto* label = object->AddComponent<Text>("제갈량의 남만 정벌 이야기 세 번째");
  label->SetResizeTextForBestFit(true);
  label->SetResizeTextMinSize(8);
  label->SetResizeTextMaxSize(40);

  engine::NullRenderer renderer;
  engine::DrawPass::DrawFrame(renderer);
  ASSERT_FALSE(renderer.commands().empty());
  std::string shown;
  // The height of a command's bounds serves as the font size; the loop checks that all commands
  // share it.
  int size = renderer.commands()[0].bounds.height;
  // Each command holds one line, and each break swallows one space, so n commands show n - 1
  // characters fewer than the label's text. The count below adds them back.
  for (const auto& command : renderer.commands()) {
    shown += command.text;
    EXPECT_EQ(command.bounds.height, size);
  }
  EXPECT_LT(size, 40);
  EXPECT_GT(size, 8);
  // Nothing was cut: every character is still there.
  EXPECT_EQ(base::Utf8::Count(shown) + renderer.commands().size() - 1,
            base::Utf8::Count("제갈량의 남만 정벌 이야기 세 번째"));
  // One size larger would not fit the box.
  TextLayout::Settings s;
  // Build is asked directly for the next size up and for the chosen one. Together they show that
  // the label took the largest size that fits.
  s.fontSize = size + 1;
  EXPECT_FALSE(TextLayout::Build(label->text(), s, {240, 60}, 1).fits);
  s.fontSize = size;
  EXPECT_TRUE(TextLayout::Build(label->text(), s, {240, 60}, 1).fits);
}

TEST(TextLayoutTest, ScriptsWithoutSpacesBreakAnywhere) {
  EXPECT_TRUE(TextLayout::BreaksAnywhere(U'漢'));
  EXPECT_TRUE(TextLayout::BreaksAnywhere(U'の'));
  // Hangul is kept whole between spaces, unlike Han characters and kana, so Korean wraps like
  // Latin text.
  EXPECT_FALSE(TextLayout::BreaksAnywhere(U'한'));
  EXPECT_FALSE(TextLayout::BreaksAnywhere(U'a'));
}

}  // namespace
