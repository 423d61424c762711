// One language at a time: the labels the code used to carry as fixed Korean, or doubled as
// "KO / EN", come from the text table in the chosen language.

#include <string>
#include <string_view>
#include <vector>

#include "base/Utf8.h"
#include "data/Database/StringData.h"
#include "data/TextTable.h"
#include "frame/FrameTest.h"
#include "frame/Popup_Question.h"
#include "ui/UI_CardFace.h"

namespace {

// Decodes one character at a time, with Next moving the position on, and stops at the first whole
// syllable. Lone consonants and vowels lie outside this range and are not counted.
bool HasHangul(std::string_view text) {
  for (size_t pos = 0; pos < text.size();) {
    char32_t cp = base::Utf8::Next(text, pos);
    if (cp >= 0xAC00 && cp <= 0xD7A3) return true;
  }
  return false;
}

class OneLanguageTest : public test::FrameTest {};

TEST_F(OneLanguageTest, NoEnglishTextHoldsKorean) {
  // With an empty table the loop would check nothing and the test would pass, so the rows must be
  // there first.
  ASSERT_FALSE(Database::StringData::StringDataList.empty());
  for (const auto& row : Database::StringData::StringDataList) {
    EXPECT_FALSE(HasHangul(row->en)) << row->idx << ": " << row->en;
    EXPECT_FALSE(row->ko.empty()) << row->idx;
  }
}

TEST_F(OneLanguageTest, NationBadgesReadInTheChosenLanguage) {
  struct Case {
    E_Nationality nation;
    const char* ko;
    const char* en;
  };
  for (const Case& c : std::vector<Case>{{E_Nationality::we, "위", "Wei"},
                                         {E_Nationality::chok, "촉", "Shu"},
                                         {E_Nationality::oh, "오", "Wu"},
                                         {E_Nationality::etc, "군", "Etc"}}) {
    // The language is switched between two calls for the same nation, so a mark fixed at the first
    // call would be caught.
    table->languageType = E_Language::ko;
    EXPECT_EQ(UI_CardFace::NationMark(c.nation), c.ko);
    table->languageType = E_Language::en;
    EXPECT_EQ(UI_CardFace::NationMark(c.nation), c.en);
  }
}

TEST_F(OneLanguageTest, TheSlotQuestionIsWholeInEnglish) {
  table->languageType = E_Language::en;
  std::string text = Popup_Question::PlusOpenSlotText(12, 300);
  EXPECT_FALSE(HasHangul(text)) << text;
  // Looks only for both numbers somewhere in the sentence, leaving the wording and their order to
  // the translation.
  EXPECT_NE(text.find("300"), std::string::npos);
  EXPECT_NE(text.find("12"), std::string::npos);
}

}  // namespace
