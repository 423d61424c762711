/*
 * Checks UTF-8 reading, writing, repairing and cutting, mostly from two tables. Decode and Encode
 * turn whole texts into code points and back through Next and Append, so each table row can be
 * held against several functions at once: what Next reads must agree with Count, IsValid, Repaired
 * and the first character Utf8::Decode gives. The rule behind the broken rows is that a bad
 * sequence costs one replacement character per byte, not one per sequence.
 */
#include "base/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using base::Utf8;

// Short so that the table's rows of expected code points stay readable.
constexpr char32_t r = Utf8::kReplacement;

// The loop has no step of its own: Next moves pos forward, by at least one byte even on broken
// input, or this would never end.
std::vector<char32_t> Decode(const std::string& text) {
  std::vector<char32_t> out;
  for (size_t pos = 0; pos < text.size();) out.push_back(Utf8::Next(text, pos));
  return out;
}

// The inverse of Decode for valid text only; a broken byte comes back as the three bytes of the
// replacement character.
std::string Encode(const std::vector<char32_t>& codepoints) {
  std::string out;
  for (char32_t cp : codepoints) Utf8::Append(out, cp);
  return out;
}

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// One row feeds all the checks of the table test. valid cannot be derived from read, because a
// text may hold a genuine replacement character, which reads the same as a broken byte.
struct ReadCase {
  const char* what;
  std::string text;
  std::vector<char32_t> read;  // what Next gives, one broken byte at a time
  bool valid;
};

// The valid rows sit on the edges of each encoded length (0x80, 0x7FF, 0x800, 0xFFFF, 0x10000,
// 0x10FFFF) and on both sides of the surrogates; the broken rows lie just beyond those edges, or
// are cut short or out of place.
std::vector<ReadCase> ReadCases() {
  return {
      {"empty", "", {}, true},
      {"ascii", "a", {U'a'}, true},
      {"a zero byte", std::string(1, '\0'), {0}, true},
      {"two bytes", "\xC3\xA9", {U'é'}, true},
      {"three bytes", "\xEC\x82\xBC", {U'삼'}, true},
      {"four bytes", "\xF0\x9F\x98\x80", {U'\U0001F600'}, true},
      {"every length",
       "a\xC3\xA9\xEC\x82\xBC\xF0\x9F\x98\x80",
       {U'a', U'é', U'삼', U'\U0001F600'},
       true},
      {"smallest two-byte", "\xC2\x80", {0x80}, true},
      {"largest two-byte", "\xDF\xBF", {0x7FF}, true},
      {"smallest three-byte", "\xE0\xA0\x80", {0x800}, true},
      {"just below the surrogates", "\xED\x9F\xBF", {0xD7FF}, true},
      {"just above the surrogates", "\xEE\x80\x80", {0xE000}, true},
      {"largest three-byte", "\xEF\xBF\xBF", {0xFFFF}, true},
      {"smallest four-byte", "\xF0\x90\x80\x80", {0x10000}, true},
      {"largest code point", "\xF4\x8F\xBF\xBF", {0x10FFFF}, true},
      {"overlong slash in two", "\xC0\xAF", {r, r}, false},
      {"overlong in two, largest", "\xC1\xBF", {r, r}, false},
      {"overlong slash in three", "\xE0\x80\xAF", {r, r, r}, false},
      {"overlong in three, largest", "\xE0\x9F\xBF", {r, r, r}, false},
      {"overlong in four", "\xF0\x80\x80\xAF", {r, r, r, r}, false},
      {"overlong in four, largest", "\xF0\x8F\xBF\xBF", {r, r, r, r}, false},
      {"overlong ASCII letters", "\xC1\xA1\xC1\xA2", {r, r, r, r}, false},
      {"first surrogate", "\xED\xA0\x80", {r, r, r}, false},
      {"last surrogate", "\xED\xBF\xBF", {r, r, r}, false},
      {"just past Unicode", "\xF4\x90\x80\x80", {r, r, r, r}, false},
      {"largest four-byte form", "\xF7\xBF\xBF\xBF", {r, r, r, r}, false},
      {"five-byte form", "\xF8\x88\x80\x80\x80", {r, r, r, r, r}, false},
      {"two of three bytes", "\xEC\x82", {r, r}, false},
      {"lead at the end", "ab\xC3", {U'a', U'b', r}, false},
      {"three of four bytes", "a\xF0\x9F\x98", {U'a', r, r, r}, false},
      {"lead before ASCII", std::string("\xE3") + "a", {r, U'a'}, false},
      {"sequence broken by ASCII", "\xEC\x82z", {r, r, U'z'}, false},
      {"stray continuation", "\x80x", {r, U'x'}, false},
      {"stray continuation between syllables", "가\xBF나", {U'가', r, U'나'}, false},
      {"bytes that never occur", "\xFE\xFF", {r, r}, false},
      {"the replacement itself", "\xEF\xBF\xBD", {r}, true},
      // The nickname's limits: 8 syllables weigh 24, 2 letters weigh 4.
      {"longest Korean nickname", Repeat("가", 8), std::vector<char32_t>(8, U'가'), true},
      {"one syllable too many", Repeat("가", 9), std::vector<char32_t>(9, U'가'), true},
      {"longest ASCII nickname", Repeat("z", 12), std::vector<char32_t>(12, U'z'), true},
      {"shortest nickname", "ab", {U'a', U'b'}, true},
      {"jamo nickname", "ㄱㄴ", {U'ㄱ', U'ㄴ'}, true},
  };
}

TEST(Utf8Test, ReadsCountsChecksAndRepairsTheTable) {
  for (const ReadCase& c : ReadCases()) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Decode(c.text), c.read);
    // Count goes by what is read, broken bytes included: EC 82 followed by "z" counts as 3.
    EXPECT_EQ(Utf8::Count(c.text), c.read.size());
    EXPECT_EQ(Utf8::IsValid(c.text), c.valid);
    const std::string repaired = Utf8::Repaired(c.text);
    // Repairing equals reading and writing again, so EC 82 "z" grows from 3 bytes to 3 + 3 + 1 =
    // 7.
    EXPECT_EQ(repaired, Encode(c.read));
    EXPECT_TRUE(Utf8::IsValid(repaired));
    // Valid text must come through byte for byte, the genuine replacement character included.
    if (c.valid) {
      EXPECT_EQ(repaired, c.text);
    }
    // An empty text has no first code point, and front on an empty vector is undefined.
    if (!c.text.empty()) {
      const Utf8::Character first = Utf8::Decode(c.text, 0);
      EXPECT_EQ(first.codepoint, c.read.front());
      // This goes by first.valid, not c.valid: "ab" with a lead byte at its end is broken as a
      // whole, yet its first character is a sound one of length 1. A broken character has length
      // 1, so the reader steps on by a single byte.
      EXPECT_EQ(first.length, first.valid ? Encode({first.codepoint}).size() : 1u);
    }
  }
}

// Position 2 is the end of "ab". The length is still 1, so a caller must test the position itself
// before moving on by it.
TEST(Utf8Test, DecodingPastTheEndGivesABrokenCharacter) {
  const Utf8::Character past = Utf8::Decode("ab", 2);
  EXPECT_FALSE(past.valid);
  EXPECT_EQ(past.codepoint, Utf8::kReplacement);
  EXPECT_EQ(past.length, 1u);
}

// The limit counts characters, not bytes, and cut is the repaired result, so it can be longer in
// bytes than the part of text it came from.
struct CutCase {
  const char* what;
  std::string text;
  std::size_t maxCharacters;
  std::string cut;
};

TEST(Utf8Test, CutsAtCharacterBoundaries) {
  const std::string emoji = "\xF0\x9F\x98\x80";
  const std::string replacement = "\xEF\xBF\xBD";
  // 19 pairs and one syllable make 19 x 2 + 1 = 39 characters, but 19 x 4 + 3 = 79 bytes, so a
  // limit wrongly applied to bytes would show at once.
  const std::string mixed39 = Repeat("가a", 19) + "나";  // 39 characters
  const std::string mixed40 = mixed39 + "b";
  const CutCase cases[] = {
      {"39 characters stay", mixed39, 40, mixed39},
      {"40 characters stay", mixed40, 40, mixed40},
      {"the 41st character goes", mixed40 + "다", 40, mixed40},
      {"an emoji as the 40th stays whole", mixed39 + emoji + "c", 40, mixed39 + emoji},
      {"an emoji as the 41st goes whole", mixed40 + emoji, 40, mixed40},
      {"Hangul as the 40th", Repeat("b", 39) + "한글", 40, Repeat("b", 39) + "한"},
      {"a broken byte counts as one", Repeat("a", 39) + "\xFF" + "z", 40,
       Repeat("a", 39) + replacement},
      {"an emoji cut short at the end", Repeat("a", 39) + "\xF0\x9F\x98", 40,
       Repeat("a", 39) + replacement},
      {"broken bytes before the cut", "ab\xFFzz", 3, "ab" + replacement},
      {"nothing wanted", "abc", 0, ""},
      {"an empty text", "", 40, ""},
  };
  for (const CutCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Utf8::Cut(c.text, c.maxCharacters), c.cut);
    // PrefixBytes measures the text as given, while Cut returns it repaired. With 39 letters and
    // FF the prefix is 40 bytes and the cut 39 + 3 = 42, so the two match only after repairing the
    // prefix.
    const std::size_t bytes = Utf8::PrefixBytes(c.text, c.maxCharacters);
    EXPECT_EQ(Utf8::Repaired(std::string_view(c.text).substr(0, bytes)), c.cut);
  }
}

TEST(Utf8Test, DecodesEveryLength) {
  EXPECT_EQ(Decode("a\xC3\xA9\xEC\x82\xBC\xF0\x9F\x98\x80"),
            (std::vector<char32_t>{U'a', U'é', U'삼', U'\U0001F600'}));
  // Three syllables, a space and two letters: 6 characters in 9 + 3 = 12 bytes.
  EXPECT_EQ(Utf8::Count("삼국지 ok"), 6u);
}

TEST(Utf8Test, BrokenBytesReadAsReplacementOneAtATime) {
  EXPECT_EQ(Decode("\xEC\x82"), (std::vector<char32_t>{r, r}));         // cut short
  EXPECT_EQ(Decode("\x80x"), (std::vector<char32_t>{r, U'x'}));         // stray continuation
  EXPECT_EQ(Decode("\xC0\xAF"), (std::vector<char32_t>{r, r}));         // overlong slash
  EXPECT_EQ(Decode("\xED\xA0\x80"), (std::vector<char32_t>{r, r, r}));  // surrogate
  EXPECT_EQ(Decode("\xFF"), (std::vector<char32_t>{r}));
}

TEST(Utf8Test, AppendRoundTrips) {
  std::string out;
  // One code point for each encoded length, from one byte to four.
  for (char32_t cp : {U'A', U'ß', U'관', U'\U0001F600'}) Utf8::Append(out, cp);
  EXPECT_EQ(Decode(out), (std::vector<char32_t>{U'A', U'ß', U'관', U'\U0001F600'}));
  out.clear();
  // A surrogate is no character of its own, so Append writes the replacement instead of three
  // invalid bytes.
  Utf8::Append(out, 0xD800);
  EXPECT_EQ(Decode(out), (std::vector<char32_t>{Utf8::kReplacement}));
  out.clear();
  // One past the largest code point, 0x10FFFF; the check is on the bytes, so it does not lean on
  // the decoder.
  Utf8::Append(out, 0x110000);
  EXPECT_EQ(out, "\xEF\xBF\xBD");
}

}  // namespace
