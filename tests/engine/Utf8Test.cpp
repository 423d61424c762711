/*
 * Checks UTF-8 decoding, encoding and the line-break rule on literal byte strings. Decode calls
 * Utf8::Next until the text is used up, so the tests can compare whole lists of code points.
 */
#include "engine/ui/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Utf8;

std::vector<char32_t> Decode(const std::string& text) {
  std::vector<char32_t> out;
  // The loop has no step of its own: Next moves pos forward, and must do so even on a broken byte
  // or this would never end.
  for (size_t pos = 0; pos < text.size();) out.push_back(Utf8::Next(text, pos));
  return out;
}

TEST(Utf8Test, DecodesEveryLength) {
  EXPECT_EQ(Decode("a\xC3\xA9\xEC\x82\xBC\xF0\x9F\x98\x80"),
            (std::vector<char32_t>{U'a', U'é', U'삼', U'\U0001F600'}));
  // Counts code points, not bytes: the text takes 12 bytes.
  EXPECT_EQ(Utf8::Length("삼국지 ok"), 6u);
}

TEST(Utf8Test, BrokenBytesReadAsReplacementOneAtATime) {
  const char32_t r = Utf8::kReplacement;
  EXPECT_EQ(Decode("\xEC\x82"), (std::vector<char32_t>{r, r}));         // cut short
  EXPECT_EQ(Decode("\x80x"), (std::vector<char32_t>{r, U'x'}));         // stray continuation
  EXPECT_EQ(Decode("\xC0\xAF"), (std::vector<char32_t>{r, r}));         // overlong slash
  EXPECT_EQ(Decode("\xED\xA0\x80"), (std::vector<char32_t>{r, r, r}));  // surrogate
  EXPECT_EQ(Decode("\xFF"), (std::vector<char32_t>{r}));
}

TEST(Utf8Test, AppendRoundTrips) {
  std::string out;
  for (char32_t cp : {U'A', U'ß', U'관', U'\U0001F600'}) Utf8::Append(out, cp);
  EXPECT_EQ(Decode(out), (std::vector<char32_t>{U'A', U'ß', U'관', U'\U0001F600'}));
  out.clear();
  // A lone surrogate is not a valid code point, so the replacement character is written instead.
  Utf8::Append(out, 0xD800);
  EXPECT_EQ(Decode(out), (std::vector<char32_t>{Utf8::kReplacement}));
}

TEST(Utf8Test, ScriptsWithoutSpacesBreakAnywhere) {
  EXPECT_TRUE(Utf8::BreaksAnywhere(U'漢'));
  EXPECT_TRUE(Utf8::BreaksAnywhere(U'の'));
  EXPECT_FALSE(Utf8::BreaksAnywhere(U'한'));
  EXPECT_FALSE(Utf8::BreaksAnywhere(U'a'));
}

}  // namespace
