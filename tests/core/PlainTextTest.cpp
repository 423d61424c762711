#include "core/PlainText.h"

#include <gtest/gtest.h>

namespace {

TEST(PlainTextTest, AsciiLowerFoldsOnlyAsciiLetters) {
  EXPECT_EQ(PlainText::AsciiLower("LastStageIdx"), "laststageidx");
  EXPECT_EQ(PlainText::AsciiLower("A-Z_09@[`{"), "a-z_09@[`{");
  // Bytes of UTF-8 sequences stay as they are.
  EXPECT_EQ(PlainText::AsciiLower("ÄÖ 결과 ΣX"), "ÄÖ 결과 Σx");
  EXPECT_EQ(PlainText::AsciiLower(""), "");
}

struct ReplaceCase {
  const char* text;
  const char* from;
  const char* to;
  const char* expected;
};

TEST(PlainTextTest, ReplaceAllReplacesEveryOccurrenceOnce) {
  const ReplaceCase cases[] = {
      {"a\\nb\\nc", "\\n", "\n", "a\nb\nc"},
      {"{0} and {0}", "{0}", "7", "7 and 7"},
      {"aaa", "aa", "b", "ba"},
      // A replacement holding the piece is not replaced again.
      {"xax", "a", "aa", "xaax"},
      {"token", "token", "", ""},
      {"none here", "{1}", "x", "none here"},
      {"", "a", "b", ""},
      // An empty piece occurs everywhere; replacing it would never end.
      {"abc", "", "x", "abc"},
      {"", "", "", ""},
  };
  for (const ReplaceCase& c : cases)
    EXPECT_EQ(PlainText::ReplaceAll(c.text, c.from, c.to), c.expected)
        << c.text << " / " << c.from << " / " << c.to;
}

}  // namespace
