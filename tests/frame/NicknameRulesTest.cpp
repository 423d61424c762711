// The nickname's own tests: weighted length and allowed characters.

#include <gtest/gtest.h>

#include "frame/UI_CreateNickname.h"

namespace {

TEST(NicknameRulesTest, WeightedLengthBounds) {
  struct Case {
    std::string name;
    int weight;
    bool length;
  };
  // A Hangul syllable or lone consonant weighs 3, a Latin letter 2 and a lone vowel 0; names from
  // 4 to 24 are accepted, both ends included. Seven syllables and one letter make 7 * 3 + 2 = 23
  // and pass, while a second letter makes 25 and fails.
  for (const Case& c : std::vector<Case>{
           {"가", 3, false},
           {"가나", 6, true},
           {"가나다라마바사아", 24, true},
           {"가나다라마바사아자", 27, false},
           {"ab", 4, true},
           {"a", 2, false},
           {"abcdefghijkl", 24, true},
           {"abcdefghijklm", 26, false},
           {"가나다라마바사a", 23, true},
           {"가나다라마바사ab", 25, false},
           {"ㄱㄴ", 6, true},
           {"ㅏ", 0, false},
           {"", 0, false},
       }) {
    EXPECT_EQ(UI_CreateNickname::WeightedLength(c.name), c.weight) << c.name;
    EXPECT_EQ(UI_CreateNickname::CheckLength(c.name), c.length) << c.name;
  }
}

TEST(NicknameRulesTest, SpecialCharacters) {
  struct Case {
    std::string name;
    bool special;
  };
  // Latin letters, digits, Hangul syllables and lone consonants pass. Spaces, punctuation, lone
  // vowels, full-width letters, Chinese characters and emoji do not, and neither does a byte that
  // is not valid UTF-8.
  for (const Case& c : std::vector<Case>{
           {"Kingdom7", false},
           {"유비관우", false},
           {"ㄱㄴ", false},
           {"two words", true},
           {"dot.dot", true},
           {"ㅏㅏ", true},
           {"Ｆｕｌｌ", true},
           {"日本", true},
           {"😀ab", true},
           {"<b>ab</b>", true},
           {std::string("ab\xff", 3), true},
       }) {
    EXPECT_EQ(UI_CreateNickname::HasSpecialCharacter(c.name), c.special) << c.name;
  }
}

}  // namespace
