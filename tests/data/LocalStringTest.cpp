// Localised texts in the chosen language, their placeholders filled in one pass, common values
// by key and by row, grade and item names.

#include "data/ManagerTest.h"

namespace {

class LocalStringTest : public test::ManagerTest {
 protected:
  // The language is set after Build and read at each lookup, so a test can change it later on the
  // same table without building again.
  TableDataManager& Text(E_Language language) {
    TableDataManager& table = Build("text");
    table.languageType = language;
    return table;
  }
};

TEST_F(LocalStringTest, EachLanguageReadsItsColumnAndOthersReadEnglish) {
  const std::pair<E_Language, const char*> cases[] = {
      {E_Language::ko, "안녕"},
      {E_Language::en, "Hello"},
      {E_Language::ja, "こんにちは"},
      {E_Language::zhcn, "你好"},
      {E_Language::zhtw, "妳好"},
      {E_Language::NONE, "Hello"},
      {static_cast<E_Language>(14), "Hello"},
  };
  // A single table serves all cases. NONE and 14, a value outside the listed languages, both end
  // in the English column.
  TableDataManager& table = Build("text");
  for (const auto& [language, expected] : cases) {
    table.languageType = language;
    EXPECT_EQ(table.GetLocalString(100), expected) << static_cast<int>(language);
  }
}

TEST_F(LocalStringTest, IdZeroIsEmptyQuietlyAndAMissingIdIsEmptyWithAnError) {
  TableDataManager& table = Text(E_Language::en);
  EXPECT_EQ(table.GetLocalString(0), "");
  // Has to come before the lookup of 555, which logs an error of its own.
  EXPECT_EQ(harness.CountLog(engine::LogLevel::Error), 0);
  EXPECT_EQ(table.GetLocalString(555), "");
  EXPECT_TRUE(harness.LogContains("이 스트링 값 없음 : 555"));
}

TEST_F(LocalStringTest, BackslashNIsALineBreakAndAnEmptyCellStaysEmpty) {
  TableDataManager& table = Text(E_Language::en);
  // The cell holds a backslash followed by an n, and the lookup turns the pair into a real line
  // break.
  EXPECT_EQ(table.GetLocalString(101), "A\nB");
  EXPECT_EQ(table.GetLocalString(102), "");  // no fallback to another language
  table.languageType = E_Language::ko;
  EXPECT_EQ(table.GetLocalString(102), "한국어만");
}

// A placeholder without an argument stays in the text as written. One pass matters for the last
// case: filling {0} first and then searching the result for {1} would give "Cao meets Cao at {0}",
// replacing part of the player's own text.
TEST_F(LocalStringTest, PlaceholdersAreFilledInOnePass) {
  TableDataManager& table = Text(E_Language::en);
  EXPECT_EQ(table.GetLocalString(103, "Liu"), "Liu meets {1} at {2}");
  EXPECT_EQ(table.GetLocalString(103, "Liu", "Cao"), "Liu meets Cao at {2}");
  EXPECT_EQ(table.GetLocalString(103, "Liu", "Cao", "Chibi"), "Liu meets Cao at Chibi");
  EXPECT_EQ(table.GetLocalString(104, "2", "4"), "2+2=4");
  // A player's text that holds a placeholder is put in as it is, not filled again.
  EXPECT_EQ(table.GetLocalString(103, "{1}", "Cao", "{0}"), "{1} meets Cao at {0}");
}

TEST_F(LocalStringTest, CommonValuesByKeyIgnoreCaseAndTheFirstRowWins) {
  TableDataManager& table = Text(E_Language::en);
  EXPECT_FLOAT_EQ(table.GetCommonData("lastStageIdx"), 45.0f);
  EXPECT_FLOAT_EQ(table.GetCommonData("LASTSTAGEIDX"), 45.0f);
  EXPECT_FLOAT_EQ(table.GetCommonData("AFKTIMEMAX"), 720.0f);
  // The overload with a number looks the value up by row instead of by key.
  EXPECT_FLOAT_EQ(table.GetCommonData(18), 2.9f);
  // The cast cuts 2.9 down to 2 and does not round, which matters to code that uses a common value
  // as a whole number.
  EXPECT_EQ(static_cast<int>(table.GetCommonData(18)), 2);
  EXPECT_EQ(harness.CountLog(engine::LogLevel::Error), 0);
}

TEST_F(LocalStringTest, AMissingCommonValueIsZeroWithAnError) {
  TableDataManager& table = Text(E_Language::en);
  // A missing value and a stored 0 look the same to the caller; only the logged error tells them
  // apart. Lookups by key and by row each log their own message.
  EXPECT_FLOAT_EQ(table.GetCommonData("TierBattleTime"), 0.0f);
  EXPECT_TRUE(LoggedError("no common value \"TierBattleTime\""));
  EXPECT_FLOAT_EQ(table.GetCommonData(26), 0.0f);
  EXPECT_TRUE(LoggedError("no common value row 26"));
}

TEST_F(LocalStringTest, AttributeStoneValuesMatchTheKeyExactly) {
  TableDataManager& table = Text(E_Language::en);
  EXPECT_FLOAT_EQ(table.GetAttributeStoneBattleData("battleTime"), 60.0f);
  // Unlike common values, these keys are case-sensitive, so a key in the wrong case counts as
  // missing and gives 0.
  EXPECT_FLOAT_EQ(table.GetAttributeStoneBattleData("BATTLETIME"), 0.0f);
  EXPECT_FLOAT_EQ(table.GetAttributeStoneBattleData("HPMultiplier"), 0.0f);
}

// Four grades have a name of their own; the rest, including enemy and boss, share "Normal".
TEST_F(LocalStringTest, GradeNames) {
  TableDataManager& table = Text(E_Language::en);
  EXPECT_EQ(table.GetGradeString(E_Grade::rare), "Rare");
  EXPECT_EQ(table.GetGradeString(E_Grade::specialRare), "Special");
  EXPECT_EQ(table.GetGradeString(E_Grade::superSpecialRare), "Super");
  EXPECT_EQ(table.GetGradeString(E_Grade::ultraRare), "Ultra");
  for (E_Grade other : {E_Grade::none, E_Grade::normal, E_Grade::enemy, E_Grade::boss})
    EXPECT_EQ(table.GetGradeString(other), "Normal");
}

TEST_F(LocalStringTest, TierGrades) {
  TableDataManager& table = Text(E_Language::en);
  EXPECT_EQ(table.GetTierGrade(0), E_Grade::normal);
  // Tiers 5 and 6 are the two sides of the first grade boundary.
  EXPECT_EQ(table.GetTierGrade(5), E_Grade::normal);
  EXPECT_EQ(table.GetTierGrade(6), E_Grade::rare);
  EXPECT_EQ(table.GetTierGrade(17), E_Grade::specialRare);
  // -1 asks for the current player's own tier. This first check runs before a record is set and
  // gives normal; once the record with tier 17 is in place, the same call gives the grade of tier
  // 17.
  EXPECT_EQ(table.GetTierGrade(-1), E_Grade::normal);
  PlayerRecordView::SetCurrent(std::make_shared<test::FixedRecord>(17, E_Leader::liu));
  EXPECT_EQ(table.GetTierGrade(-1), E_Grade::specialRare);
}

TEST_F(LocalStringTest, ItemAndCardNamesAndMissingOnes) {
  TableDataManager& table = Text(E_Language::en);
  EXPECT_EQ(table.GetInventoryName(E_InventoryItem::Dia), "Diamond");
  // Ids above 1000 name cards, with the card row being the id less 1000: 1001 reads card 1, and
  // 1002 below fails on card 2.
  EXPECT_EQ(table.GetInventoryName(static_cast<E_InventoryItem>(1001)), "Liu Bei");
  // The row exists but its name id is 0, which reads as an empty text without an error. The
  // missing rows further down also give an empty name, but they log one.
  EXPECT_EQ(table.GetInventoryName(E_InventoryItem::Gold), "");  // a name id of 0
  EXPECT_EQ(harness.CountLog(engine::LogLevel::Error), 0);
  EXPECT_EQ(table.GetInventoryName(static_cast<E_InventoryItem>(1002)), "");
  EXPECT_TRUE(LoggedError("no card row 2 to name item 1002"));
  EXPECT_EQ(table.GetInventoryName(E_InventoryItem::W1), "");
  EXPECT_TRUE(LoggedError("no item row 201"));
}

}  // namespace
