// The small text rules of the back end: decimal scores, nickname rules,
// version numbers and UTC dates.

#include <gtest/gtest.h>

#include "backend/DecimalText.h"
#include "base/NicknameRules.h"
#include "backend/StartCheck.h"
#include "backend/UtcTime.h"

namespace {

using backend::CompareDecimal;
using base::NicknameRules;
using backend::NormalizeDecimal;

TEST(DecimalText, NormalizesDigitsAndRefusesEverythingElse) {
  EXPECT_EQ(NormalizeDecimal("0"), "0");
  EXPECT_EQ(NormalizeDecimal("000"), "0");
  EXPECT_EQ(NormalizeDecimal("00420"), "420");
  // The last entry is a full-width digit one: only ASCII digits pass. An empty text is refused
  // too, not read as zero.
  for (const char* bad : {"", "-1", "+1", "1.5", "1e3", " 1", "12a", "１"}) {
    EXPECT_FALSE(NormalizeDecimal(bad)) << bad;
  }
}

TEST(DecimalText, ComparesAsWholeNumbersOfAnySize) {
  struct Case {
    const char* a;
    const char* b;
    int order;
  };
  // Neither text order nor a machine integer gives these results: as text "9" sorts after "10",
  // 2147483648 is one past the signed 32-bit maximum, and the numbers of 20 digits and more do not
  // fit in 64 bits.
  const Case cases[] = {
      {"9", "10", -1},
      {"10", "9", 1},
      {"2147483648", "2147483647", 1},
      {"123456789012345678901234567890", "123456789012345678901234567891", -1},
      {"99999999999999999999", "100000000000000000000", -1},
      {"5", "5", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(CompareDecimal(c.a, c.b), c.order) << c.a << " " << c.b;
}

// The cases pin the accepted weights to 4 through 24: one syllable weighs 3 and fails, two letters
// weigh 4 and pass, eight syllables reach 24, and seven syllables with two letters make 7 x 3 + 2
// x 2 = 25, one too many.
TEST(NicknameRules, WeightsKoreanThreeAndAsciiTwo) {
  struct Case {
    std::string name;
    bool acceptable;
  };
  const std::string syllable = "가";
  auto repeat = [](const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
  };
  const Case cases[] = {
      {syllable, false},                    // 3
      {repeat(syllable, 2), true},          // 6
      {repeat(syllable, 8), true},          // 24
      {repeat(syllable, 9), false},         // 27
      {"ab", true},                         // 4
      {"a", false},                         // 2
      {repeat("z", 12), true},              // 24
      {repeat("9", 13), false},             // 26
      {repeat(syllable, 7) + "a", true},    // 23
      {repeat(syllable, 7) + "ab", false},  // 25
      {"ㄱㄴ", true},                       // consonant letters weigh 3
      {"ㅏㅏ", false},                      // vowel letters weigh 0 and are special
      {"ab cd", false},                     // a space is special
      {"abc!", false},
      {"Robert'); DROP TABLE nicknames;--", false},
      {"\xC1\xA1\xC1\xA2", false},  // over-long "ab" is not ASCII
      {"ab\xFF", false},            // not UTF-8
      {"ｆｕｌｌ", false},          // full-width letters
  };
  for (const Case& c : cases)
    EXPECT_EQ(NicknameRules::IsAcceptable(c.name), c.acceptable) << c.name;
  EXPECT_EQ(NicknameRules::WeightedLength(repeat(syllable, 7) + "a"), 23);
  // The key folds ASCII case, so names that differ only in it share a key; Hangul stays as it is.
  EXPECT_EQ(NicknameRules::UniquenessKey("AbC가"), "abc가");
}

// Six of the seven names weigh 4 or 6, inside the accepted range, so weight alone would not refuse
// them; the special-character rule has to.
TEST(NicknameRules, BrokenOrOddBytesAreSpecialAndWeighNothing) {
  struct Case {
    std::string name;
    int weight;
  };
  // Some texts are joined from two literals because a hex escape swallows every hex digit after
  // it: "a" and "b" written straight after \xEA would become part of the escape.
  const Case cases[] = {
      {"가가\xEA\xB0", 6},              // a syllable cut short
      {std::string("\xEA") + "ab", 4},  // a lead byte before letters
      {"가\xED\xA0\x80가", 6},          // an encoded surrogate
      {"\xE0\x81\xA1\xE0\x81\xA2", 0},  // "ab" overlong in three bytes
      {"ab\xF4\x90\x80\x80", 4},        // past U+10FFFF
      {"ab\xF0\x9F\x98\x80", 4},        // an emoji
      {std::string("a\x80") + "b", 4},  // a stray continuation byte
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NicknameRules::WeightedLength(c.name), c.weight) << c.name;
    EXPECT_TRUE(NicknameRules::HasSpecialCharacter(c.name)) << c.name;
    EXPECT_FALSE(NicknameRules::IsAcceptable(c.name)) << c.name;
  }
}

TEST(StartCheckVersions, CompareNumericallyPartByPart) {
  using backend::StartCheck;
  // The last parts compare as 9 < 10, though as text "9" sorts after "10"; a part that is absent
  // counts as 0.
  EXPECT_LT(StartCheck::CompareVersions("1.2.9", "1.2.10"), 0);
  EXPECT_EQ(StartCheck::CompareVersions("1.2", "1.2.0"), 0);
  EXPECT_GT(StartCheck::CompareVersions("2.0", "1.99.99"), 0);
  EXPECT_TRUE(StartCheck::IsVersion("0.1.0"));
  for (const char* bad : {"", "1..2", "1.2.", "v1.2", "1.2-beta", "1 .2"}) {
    EXPECT_FALSE(StartCheck::IsVersion(bad)) << bad;
  }
}

TEST(UtcTime, NamesTheUtcDay) {
  // Half an hour before midnight UTC, so a day taken from a zone ahead of UTC by that much would
  // come out as the 8th.
  std::int64_t lateOnSeventh = *backend::ParseUtcTime("2024-03-07T23:30:00Z");
  EXPECT_EQ(backend::UtcDayStamp(lateOnSeventh), "20240307");
  EXPECT_EQ(backend::UtcIsoTime(lateOnSeventh), "2024-03-07T23:30:00.000Z");
  // A bare date means its midnight, and times count in milliseconds: 30 x 60 x 1000 = 1,800,000
  // after 23:30.
  EXPECT_EQ(*backend::ParseUtcTime("2024-03-08"), lateOnSeventh + 30 * 60 * 1000);
  // April has 30 days, so a well-formed date that does not exist is refused as well.
  EXPECT_FALSE(backend::ParseUtcTime("2024-04-31"));
  EXPECT_FALSE(backend::ParseUtcTime("yesterday"));
}

}  // namespace
