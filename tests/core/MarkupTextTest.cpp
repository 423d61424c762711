/*
 * Checks that quoted markup reaches the rich-text parser as one unstyled span with no opening
 * bracket left, and that text without brackets passes through unchanged.
 */
#include "core/MarkupText.h"

#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

TEST(MarkupTextTest, QuotedTextFormsNoTags) {
  for (std::string text : {"<color=red>x</color>", "<b>bold", "a < b > c", "</size>", "plain"}) {
    std::string quoted = MarkupText::Quote(text);
    auto spans = engine::RichText::Parse(quoted);
    ASSERT_EQ(spans.size(), 1u) << text;
    EXPECT_FALSE(spans[0].color.has_value());
    EXPECT_FALSE(spans[0].bold);
    EXPECT_EQ(quoted.find('<'), std::string::npos);
  }
  EXPECT_EQ(MarkupText::Quote("관우"), "관우");
}
