/*
 * Checks how unit letters inside numbers, as in "2A7750", are split into spans of their own and
 * styled, and that text layout draws them smaller. The first two tests call SetApart on spans
 * directly; the last goes through TextLayout, where setting unitColor switches the splitting on.
 */
#include "engine/ui/NumberUnits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/TextLayout.h"

namespace {

using engine::Color;
using engine::NumberUnits;
using engine::RichText;
using engine::TextLayout;

constexpr Color kUnit{1, 0.7f, 0.3f, 1};
constexpr Color kRed{1, 0, 0, 1};

// Reduces the spans to their texts, so the table below compares only where the text is cut.
std::vector<std::string> Pieces(const std::vector<RichText::Span>& spans) {
  std::vector<std::string> out;
  for (const RichText::Span& span : spans) out.push_back(span.text);
  return out;
}

// A unit is a single letter from A to O directly after a digit and not followed by another letter.
// In "3Days" the D is in range, but the letters after it make it a word, so the text stays whole.
TEST(NumberUnitsTest, UnitLettersSitRightAfterADigit) {
  struct Case {
    std::string text;
    std::vector<std::string> pieces;
  };
  for (const Case& c : std::vector<Case>{
           {"2A7750", {"2", "A", "7750"}},
           {"3B8457A", {"3", "B", "8457", "A"}},
           {"2110A9936", {"2110", "A", "9936"}},
           {"Gold 12A", {"Gold 12", "A"}},
           {"1O5", {"1", "O", "5"}},
           // Not units: a letter past O, a word after a number, a letter before the digits.
           {"3P", {"3P"}},
           {"3Days", {"3Days"}},
           {"STAGE 2-8", {"STAGE 2-8"}},
           {"W7 H12", {"W7 H12"}},
           {"Lv.12", {"Lv.12"}},
       }) {
    std::vector<RichText::Span> spans = {{c.text, std::nullopt, false, std::nullopt}};
    EXPECT_EQ(Pieces(NumberUnits::SetApart(spans, 20, kUnit)), c.pieces) << c.text;
  }
}

TEST(NumberUnitsTest, TheTextStaysAndOnlyTheLettersChangeStyle) {
  std::vector<RichText::Span> spans = {{"2A7750", kRed, true, std::nullopt}};
  std::vector<RichText::Span> apart = NumberUnits::SetApart(spans, 20, kUnit);
  ASSERT_EQ(apart.size(), 3u);
  EXPECT_EQ(apart[0].color, kRed);
  // The digits keep an unset size and so follow the surrounding text; only the unit gets an
  // explicit one, derived from the font size of 20.
  EXPECT_FALSE(apart[0].size.has_value());
  EXPECT_EQ(apart[1].color, kUnit);
  EXPECT_FLOAT_EQ(*apart[1].size, 20 * NumberUnits::kSizeRatio);
  EXPECT_TRUE(apart[1].bold);
  EXPECT_EQ(apart[2].color, kRed);
  std::string joined;
  for (const auto& span : apart) joined += span.text;
  EXPECT_EQ(joined, "2A7750");
}

TEST(NumberUnitsTest, TheLayoutDrawsTheUnitSmallerInItsColour) {
  TextLayout::Settings plain;
  plain.fontSize = 30;
  TextLayout::Settings units = plain;
  units.unitColor = kUnit;
  // The 1000 x 1000 area leaves ample room on one line, so the number of runs depends on styling
  // alone: one without units, three with them.
  auto before = TextLayout::Build("2A7750", plain, {1000, 1000}, 1);
  auto after = TextLayout::Build("2A7750", units, {1000, 1000}, 1);
  ASSERT_EQ(before.runs.size(), 1u);
  ASSERT_EQ(after.runs.size(), 3u);
  EXPECT_EQ(after.runs[1].text, "A");
  EXPECT_EQ(after.runs[1].color, kUnit);
  EXPECT_LT(after.runs[1].pixelSize, after.runs[0].pixelSize);
  EXPECT_FALSE(after.runs[0].color.has_value());
  // One smaller letter is enough to make the whole line narrower.
  EXPECT_LT(after.size.x, before.size.x);
}

}  // namespace
