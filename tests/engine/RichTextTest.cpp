/*
 * Pins down how markup text is split into styled spans, stripped of its tags and escaped. Most
 * cases sit in one table that compares the full span list for an input, including malformed
 * markup, which has to come back as visible text. Separate tests cover Strip, colour values on
 * their own, and Escape followed by Parse, which must give the original text back.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::RichText;
using Span = RichText::Span;

constexpr Color kRichRed{1, 0, 0, 1};
constexpr Color kYellow = Color::FromBytes(0xFF, 0xF9, 0x00);

Span Plain(std::string text) {
  // The fields are text, colour, bold and size; an empty optional means that the markup set no
  // colour or size.
  return {std::move(text), std::nullopt, false, std::nullopt};
}
Span Colored(std::string text, Color color) {
  return {std::move(text), color, false, std::nullopt};
}
Span Bold(std::string text) {
  return {std::move(text), std::nullopt, true, std::nullopt};
}

struct Case {
  const char* name;
  std::string input;
  std::vector<Span> expected;
};

class RichTextParse : public ::testing::TestWithParam<Case> {};

// Comparing whole vectors also checks how the text is grouped: a rejected tag must join its
// neighbours in one span, as in "a</b>c", and not split them.
TEST_P(RichTextParse, GivesStyledSpans) {
  EXPECT_EQ(RichText::Parse(GetParam().input), GetParam().expected);
}

// Styles stack, so in "nested" the z is bold and red from the outer tags and has size 20 from its
// own. A closing tag brings back the style around it, which is why c is red again after the yellow
// b. The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextParse,
    ::testing::Values(
        Case{"plain", "안녕하세요 삼국지", {Plain("안녕하세요 삼국지")}}, Case{"empty", "", {}},
        Case{"rgbHex",
             "<color=#FFF900>Lv.3</color> 관우",
             {Colored("Lv.3", kYellow), Plain(" 관우")}},
        Case{"rgbaHex", "<color=#FF000080>x</color>", {Colored("x", Color{1, 0, 0, 128 / 255.f})}},
        Case{"lowerCaseHex", "<color=#ff0000>x</color>", {Colored("x", kRichRed)}},
        Case{"named",
             " <color=red>계정 레벨30에 자동 잠금해제</color>",
             {Plain(" "), Colored("계정 레벨30에 자동 잠금해제", kRichRed)}},
        Case{"quotedValue", "<color=\"red\">x</color>", {Colored("x", kRichRed)}},
        Case{"bold", "a<b>b</b>c", {Plain("a"), Bold("b"), Plain("c")}},
        Case{"size", "<size=40>big</size>", {{"big", std::nullopt, false, 40.f}}},
        Case{"nested",
             "<b>x<color=red>y<size=20>z</size></color></b>",
             {Bold("x"), {"y", kRichRed, true, std::nullopt}, {"z", kRichRed, true, 20.f}}},
        Case{"nestedColoursRestoreOuter",
             "<color=red>a<color=#FFF900>b</color>c</color>",
             {Colored("a", kRichRed), Colored("b", kYellow), Colored("c", kRichRed)}},
        Case{"unclosedAppliesToEnd", "a<color=red>bc", {Plain("a"), Colored("bc", kRichRed)}},
        Case{"unknownTagShown", "<i>x</i>", {Plain("<i>x</i>")}},
        Case{"badColourShown", "<color=#12345>x</color>", {Plain("<color=#12345>x</color>")}},
        Case{"unknownNameShown", "<color=banana>x", {Plain("<color=banana>x")}},
        Case{"badSizeShown", "<size=-3>x</size>", {Plain("<size=-3>x</size>")}},
        Case{"strayCloseShown", "a</b>c", {Plain("a</b>c")}},
        Case{"lessThanIsText", "1 < 2 and 3 > 2", {Plain("1 < 2 and 3 > 2")}},
        Case{"openBracketBeforeTag", "<<b>x</b>", {Plain("<"), Bold("x")}},
        Case{"unterminatedTagShown", "a<color=red", {Plain("a<color=red")}},
        Case{"emptyTagsLeaveNothing", "<b></b>", {}},
        Case{"noParseKeepsTags", "<noparse><b>x</b></noparse>", {Plain("<b>x</b>")}},
        Case{"noParseUnclosedIsText", "<noparse>x", {Plain("<noparse>x")}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The trailing <i> stays because Strip removes only tags that the parser knows.
TEST(RichTextTest, StripKeepsOnlyTheText) {
  EXPECT_EQ(RichText::Strip("<color=#FFF900>Lv.7</color> <b>장비</b> <i>"), "Lv.7 장비 <i>");
}

TEST(RichTextTest, EscapedTextFromOutsideShowsAsWrittenInsideMarkup) {
  // These inputs try to open a style, close the outer colour early, or end or start a noparse
  // section from within the text.
  for (std::string remote : {"<color=red>x</color>", "</color>boss", "a</noparse><b>b",
                             "<noparse>", "<<b>>", "1 < 2", "이름<size=99>"}) {
    std::string label = "<color=#F3CD1D>" + RichText::Escape(remote) + "</color>!";
    // One coloured span holding the exact input shows that nothing in it acted as markup; the
    // plain "!" shows that the outer colour still closes where the label closes it.
    EXPECT_EQ(RichText::Parse(label), (std::vector<Span>{Colored(remote, Color::FromBytes(0xF3, 0xCD, 0x1D)), Plain("!")}))
        << remote;
  }
  EXPECT_EQ(RichText::Escape("plain 이름"), "plain 이름");
}

TEST(RichTextTest, ParsesColourForms) {
  EXPECT_EQ(RichText::ParseColor("#FFF"), (Color{1, 1, 1, 1}));
  // In the short form each digit is doubled, so the alpha digit 8 becomes 0x88, which is 136.
  EXPECT_EQ(RichText::ParseColor("#0F08"), (Color{0, 1, 0, 136 / 255.f}));
  EXPECT_EQ(RichText::ParseColor("WHITE"), Color::White());
  EXPECT_EQ(RichText::ParseColor("grey"), RichText::ParseColor("gray"));
  EXPECT_EQ(RichText::ParseColor("orange"), Color::FromBytes(0xFF, 0xA5, 0x00));
  EXPECT_FALSE(RichText::ParseColor("#GG0000"));
  EXPECT_FALSE(RichText::ParseColor("#"));
  EXPECT_FALSE(RichText::ParseColor(""));
}

}  // namespace
