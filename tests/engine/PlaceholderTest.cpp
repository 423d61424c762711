#include "engine/sprites/Placeholder.h"

#include <gtest/gtest.h>

namespace {

using engine::Placeholder;

TEST(PlaceholderTest, HashIsFnv1a) {
  EXPECT_EQ(Placeholder::Hash(""), 2166136261u);
  EXPECT_EQ(Placeholder::Hash("a"), 0xE40C292Cu);
  EXPECT_EQ(Placeholder::Hash("foobar"), 0xBF9CF968u);
}

TEST(PlaceholderTest, ColourIsFixedForAName) {
  // Written out, so a change of the derivation shows up here rather than as
  // sprites quietly changing colour between versions: hash 0xFDAF5993, hue 19.
  engine::Color c = Placeholder::ColorFor("card_frame_7");
  // As a decimal number the hash is 4256127379, which leaves 19 when divided by 360.
  EXPECT_EQ(Placeholder::Hash("card_frame_7"), 0xFDAF5993u);
  EXPECT_NEAR(c.r * 255, 217, 0.5);
  EXPECT_NEAR(c.g * 255, 135, 0.5);
  EXPECT_NEAR(c.b * 255, 98, 0.5);
  EXPECT_EQ(c.a, 1);
  EXPECT_EQ(Placeholder::ColorFor("card_frame_7"), c);
  EXPECT_NE(Placeholder::ColorFor("card_frame_6"), c);
}

TEST(PlaceholderTest, HsvPrimaries) {
  // Hue is in degrees; saturation and value run from 0 to 1.
  EXPECT_EQ(Placeholder::FromHsv(0, 1, 1), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(Placeholder::FromHsv(120, 1, 1), (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(Placeholder::FromHsv(240, 1, 1), (engine::Color{0, 0, 1, 1}));
}

TEST(PlaceholderTest, LabelTakesFirstLettersOfTheParts) {
  EXPECT_EQ(Placeholder::LabelFor("card_frame_7"), "CF7");
  // Three characters at most, so the fourth part is dropped.
  EXPECT_EQ(Placeholder::LabelFor("char_69_1_s"), "C61");
  EXPECT_EQ(Placeholder::LabelFor("icon_gold"), "IG");
  // A name of one part gives its first two letters instead.
  EXPECT_EQ(Placeholder::LabelFor("gold"), "GO");
  // Counts characters, not bytes: each of these takes three bytes in UTF-8.
  EXPECT_EQ(Placeholder::LabelFor("장비_검"), "장검");
  EXPECT_EQ(Placeholder::LabelFor("__"), "?");
  EXPECT_EQ(Placeholder::LabelFor(""), "?");
}

}  // namespace
