// Skill tooltips: each placeholder's rule for hero and leader skills, the number forms, and
// placeholders that cannot be filled.

#include "data/Database/StringData.h"
#include "data/DatabaseSkill/LeaderSkillData.h"
#include "data/DatabaseSkill/SkillData.h"
#include "data/ManagerTest.h"
#include "data/TooltipNumber.h"

namespace {

class SkillTooltipTest : public test::ManagerTest {
 protected:
  // Build must come first, since Skill and Leader go through this pointer. The language is then
  // fixed to English, so the expected texts don't depend on the device or a saved preference.
  void SetUp() override {
    table = &Build("tooltips");
    table->languageType = E_Language::en;
  }
  // The look-up result is dereferenced unchecked, so idx must be a row in the "tooltips" fixture.
  // The same holds for Leader.
  const DatabaseSkill::SkillData& Skill(int idx) { return *table->GetSkillData(idx); }
  const DatabaseSkill::LeaderSkillData& Leader(int idx) { return *table->GetLeaderSkillData(idx); }

  TableDataManager* table = nullptr;
};

// Of the values shown, only the coefficient changes with the level, from 120% at level 1 to 130%
// at level 3. {10} has no rule and stays in the text as written.
TEST_F(SkillTooltipTest, AHeroSkillFillsPlaceholdersOneToEight) {
  EXPECT_EQ(table->GetSkillString(Skill(1), 3),
            "Hits one enemy within 3 as red for 130% (strike) x2, raises Attack for 2.5s {10}");
  EXPECT_EQ(table->GetSkillString(Skill(1), 1),
            "Hits one enemy within 3 as red for 120% (strike) x2, raises Attack for 2.5s {10}");
}

TEST_F(SkillTooltipTest, TheCoefficientShowsAtMostTwoDecimals) {
  EXPECT_EQ(table->GetSkillString(Skill(3), 1), "33.3");
}

TEST_F(SkillTooltipTest, ATooltipWithoutPlaceholdersIsReturnedAsIs) {
  EXPECT_EQ(table->GetSkillString(Skill(2), 5), "A plain tooltip");
}

TEST_F(SkillTooltipTest, ALeaderSkillFillsItsListEntriesDurationAndChance) {
  // {8}: 5 + 1 x level, at most 8.
  EXPECT_EQ(table->GetSkillString(Leader(101), 2),
            "all enemies|160|25|100|Attack|Health|Attack|7|25|{10}");
  // At level 4 the sum is 5 + 4 = 9, which the limit cuts to 8; at level 2 it was 7. Over the same
  // two levels the first coefficient rises by 20 and the second by 10.
  EXPECT_EQ(table->GetSkillString(Leader(101), 4),
            "all enemies|180|35|100|Attack|Health|Attack|8|25|{10}");
  // A duration that falls below zero shows 0.
  EXPECT_EQ(table->GetSkillString(Leader(103), 2), "0");
}

TEST_F(SkillTooltipTest, PlaceholdersThatCannotBeFilledBecomeEmptyWithAnError) {
  // Only the placeholder is removed. The text around it stays, including the trailing space.
  EXPECT_EQ(table->GetSkillString(Skill(4), 1), "Raises ");
  EXPECT_TRUE(LoggedError("no status row 99"));
  // Leader skill 102 has one entry per list; the tooltip names three.
  EXPECT_EQ(table->GetSkillString(Leader(102), 1), "all enemies|100|||Attack|||0|0|{10}");
  EXPECT_TRUE(LoggedError("leader skill 102 has no entry 1 of skill_coefficient"));
  // Entries are counted from 0, so a list with one entry lacks entries 1 and 2. Each gap leaves an
  // empty field between the bars, and the separators remain.
  EXPECT_TRUE(LoggedError("leader skill 102 has no entry 2 of buff_idx"));
}

TEST_F(SkillTooltipTest, ReplaceNumFillsOnePlaceholderExactly) {
  const auto& skill = Skill(1);
  // The closing brace is part of the match, so filling 1 leaves {14} alone, while both occurrences
  // of {1} are filled.
  EXPECT_EQ(table->ReplaceNum("{1} {14} {1}", 1, skill, 1), "one enemy {14} one enemy");
  EXPECT_EQ(table->ReplaceNum("{10}", 10, skill, 1), "{10}");
  EXPECT_EQ(table->ReplaceNum("{4}", 4, Leader(101), 1), "150");
}

TEST_F(SkillTooltipTest, AValueHoldingAPlaceholderIsNotFilledAgain) {
  Database::StringData::StringDataMap.at(86004)->en = "{2}";
  // {3} takes its text from the row changed above, and that text looks like a placeholder itself.
  // Filling the numbers one after another over the growing result could turn it into "3 3".
  EXPECT_EQ(table->Replace("{3} {2}", Skill(1), 1), "{2} 3");
}

TEST(TooltipNumberTest, TwoDecimalsAndPlainForms) {
  // 1.005f is stored slightly below 1.005, so rounding its exact binary value would give 1; the
  // expected 1.01 requires rounding from the short decimal form. A small negative value that
  // rounds to zero loses its sign.
  const std::pair<float, const char*> twoDecimals[] = {
      {130.0f, "130"}, {33.3f, "33.3"}, {12.345f, "12.35"},      {0.004f, "0"}, {1.005f, "1.01"},
      {-2.5f, "-2.5"}, {-0.001f, "0"},  {1234567.0f, "1234567"}, {0.1f, "0.1"}, {99.999f, "100"},
  };
  for (const auto& [value, text] : twoDecimals) EXPECT_EQ(TooltipNumber::TwoDecimals(value), text);
  // Plain keeps up to seven significant digits, as 1/3 shows, and 1e7f switches to exponent form.
  // TwoDecimals writes 1234567 out in full.
  const std::pair<float, const char*> plain[] = {
      {2.5f, "2.5"}, {25.0f, "25"}, {0.1f, "0.1"}, {1.0f / 3, "0.3333333"}, {1e7f, "1E+07"},
  };
  for (const auto& [value, text] : plain) EXPECT_EQ(TooltipNumber::Plain(value), text);
  EXPECT_EQ(TooltipNumber::Plain(-3), "-3");
}

}  // namespace
