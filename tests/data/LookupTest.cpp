// Row look-ups by key and by search, the leaders of the current tier, and what a missing row
// gives: null and an error, never a crash.

#include "data/Database/StatusData.h"
#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseEquipment/HorseLevelData.h"
#include "data/DatabaseEquipment/WeaponLevelData.h"
#include "data/DatabaseSkill/LeaderSkillData.h"
#include "data/DatabaseSkill/SkillData.h"
#include "data/DatabaseStage/ChapterData.h"
#include "data/DatabaseStage/StageData.h"
#include "data/DatabaseUser/LeaderData.h"
#include "data/ManagerTest.h"

namespace {

// These tests build a scene over a fixture folder, query the table manager that Build returns, and
// compare its answers with the rows in the static row lists. Comparing the pointers themselves
// shows that a look-up hands out the stored row and not an equal copy. The row lists and the
// current player record view are static and outlive a manager, so the base fixture resets them
// around each test. A test that needs other tables halfway through has to call Reset before it
// builds again.
class LookupTest : public test::ManagerTest {};

TEST_F(LookupTest, KeyedAndSearchedRowsOfTheFixture) {
  TableDataManager& table = Build("allsets");
  ASSERT_NE(table.GetCard(1), nullptr);
  EXPECT_EQ(table.GetCard(1)->idx, 1);
  EXPECT_EQ(table.GetCard(999), nullptr);
  EXPECT_EQ(table.CardCount(), 2);
  EXPECT_NE(table.GetStageDataByIdx(1), nullptr);
  EXPECT_EQ(table.GetStageDataByIdx(0), nullptr);
  EXPECT_NE(table.GetInventoryItemDataByIdx(101), nullptr);
  EXPECT_EQ(table.GetInventoryItemDataByIdx(7), nullptr);

  // The reference is to the list's own pointer, so it holds only until the tables are reloaded;
  // front() and back() also need the fixture to have at least one row in these tables.
  const auto& skill = DatabaseSkill::SkillData::SkillDataList.front();
  EXPECT_EQ(table.GetSkillData(skill->idx), skill);
  EXPECT_EQ(table.GetSkillData(-5), nullptr);
  const auto& leaderSkill = DatabaseSkill::LeaderSkillData::LeaderSkillDataList.front();
  EXPECT_EQ(table.GetLeaderSkillData(leaderSkill->idx), leaderSkill);
  const auto& status = Database::StatusData::StatusDataList.back();
  EXPECT_EQ(table.GetStatusData(static_cast<E_Status>(status->idx)), status);
  EXPECT_EQ(table.GetStatusData(E_Status::NONE), nullptr);
  const auto& chapter = DatabaseStage::ChapterData::ChapterDataList.back();
  EXPECT_EQ(table.GetChapter(chapter->idx), chapter);
  EXPECT_EQ(table.GetChapter(77), nullptr);

  const auto& weapon = DatabaseEquipment::WeaponLevelData::WeaponLevelDataList.back();
  EXPECT_EQ(table.GetWeaponLevelData(weapon->rank, weapon->level), weapon);
  // The rank still matches, so the null comes from the level alone: both parts of the pair must
  // agree.
  EXPECT_EQ(table.GetWeaponLevelData(weapon->rank, weapon->level + 100), nullptr);
  const auto& horse = DatabaseEquipment::HorseLevelData::HorseLevelDataList.back();
  EXPECT_EQ(table.GetHorseLevelData(horse->rank, horse->level), horse);

  auto card = table.GetCard(1);
  EXPECT_EQ(table.GetSkillDataWithCardIdx(1), table.GetSkillData(card->skill_idx));
}

TEST_F(LookupTest, AStageSearchReturnsTheFirstRowInFileOrder) {
  TableDataManager& table = Build("stages");
  // Row 46 repeats chapter 1, stage 1.
  ASSERT_NE(table.GetStageData(1, 1), nullptr);
  // Rows 1 and 46 both match, and the earlier one wins.
  EXPECT_EQ(table.GetStageData(1, 1)->idx, 1);
  EXPECT_EQ(table.GetStageData(3, 15)->idx, 45);
  EXPECT_EQ(table.GetStageData(4, 1), nullptr);
}

TEST_F(LookupTest, RankCountsAreTheHighestRankAndZeroWhenEmpty) {
  TableDataManager& table = Build("allsets");
  int highest = 0;
  // The expected count is the largest rank, not the number of rows: ranks 1, 1 and 3 would give 3.
  for (const auto& row : DatabaseEquipment::WeaponLevelData::WeaponLevelDataList)
    highest = std::max(highest, row->rank);
  EXPECT_EQ(table.GetWeaponRankCount(), highest);
  EXPECT_GT(table.GetHorseRankCount(), 0);
  // A later manager keeps tables that are already loaded, so without this the second build would
  // still count the ranks of the first fixture.
  Reset();
  TableDataManager& empty = Build("text", "Empty");
  EXPECT_EQ(empty.GetWeaponRankCount(), 0);
  EXPECT_EQ(empty.GetHorseRankCount(), 0);
}

TEST_F(LookupTest, LeadersFollowTheCurrentTier) {
  TableDataManager& table = Build("levels");
  // The new-record view: tier 0.
  ASSERT_NE(table.GetNowLeaderData(E_Leader::liu), nullptr);
  EXPECT_EQ(table.GetNowLeaderData(E_Leader::liu)->idx, 101);
  EXPECT_EQ(table.GetNowLeaderData(E_Leader::cao)->idx, 201);
  EXPECT_EQ(table.GetNowLeaderDataInTroop()->idx, 101);

  // The manager is not rebuilt: leader look-ups read the record view at the time of the call, so
  // liu moves from row 101 to 102 as soon as the tier is 6.
  PlayerRecordView::SetCurrent(std::make_shared<test::FixedRecord>(6, E_Leader::sun));
  EXPECT_EQ(table.GetNowLeaderData(E_Leader::liu)->idx, 102);
  EXPECT_EQ(table.GetNowLeaderDataInTroop()->idx, 302);
  // A leader value without a match gives null quietly, which the error count below confirms; a
  // tier that names a missing row logs an error instead.
  EXPECT_EQ(table.GetNowLeaderData(static_cast<E_Leader>(3)), nullptr);
  EXPECT_EQ(harness.CountLog(engine::LogLevel::Error), 0);
}

TEST_F(LookupTest, MissingRowsOfDirectLookUpsGiveNullAndAnError) {
  TableDataManager& table = Build("levels");
  // Tier 0 names leader 301 for sun, which has no row.
  EXPECT_EQ(table.GetNowLeaderData(E_Leader::sun), nullptr);
  EXPECT_TRUE(LoggedError("no leader row 301"));
  PlayerRecordView::SetCurrent(std::make_shared<test::FixedRecord>(3, E_Leader::liu));
  EXPECT_EQ(table.GetNowLeaderDataInTroop(), nullptr);
  EXPECT_TRUE(LoggedError("no user-tier row 3"));
  // The levels fixture has no card table.
  EXPECT_EQ(table.GetSkillDataWithCardIdx(1), nullptr);
  EXPECT_TRUE(LoggedError("no card row 1"));
}

TEST_F(LookupTest, UsedTextIdsAreSavedAndLoadedAscendingWithoutDuplicates) {
  TableDataManager& table = Build("text");
  table.GetLocalString(104);
  table.GetLocalString(100);
  table.GetLocalString(104);
  table.GetLocalString(0);
  table.GetLocalString(424242);  // no row: not recorded
  // Five look-ups leave two ids: the second 104 is dropped, and neither 0 nor the unknown id is
  // recorded.
  EXPECT_EQ(table.aaTemp.aa, (std::vector<int>{100, 104}));

  // The id file is read and written under the resources path, so that is pointed at the test's own
  // data folder; the text table is already in memory.
  engine::Files::SetResourcesPath(harness.dataDir());
  table.LoadAA();
  EXPECT_TRUE(table.aaTemp.aa.empty());  // no file yet
  table.aaTemp.aa = {100, 104};
  ASSERT_TRUE(table.SetSaveAA());
  EXPECT_EQ(*engine::Files::ReadText(harness.dataDir() / "aaTemp.json"), R"({"aa":[100,104]})");
  // A different value first, so that the result shows the load replacing the ids rather than
  // adding to them.
  table.aaTemp.aa = {7};
  table.LoadAA();
  EXPECT_EQ(table.aaTemp.aa, (std::vector<int>{100, 104}));

  // Unreadable content empties the list like a missing file does, but also logs an error.
  ASSERT_TRUE(engine::Files::WriteTextAtomic(harness.dataDir() / "aaTemp.json", "[oops"));
  table.LoadAA();
  EXPECT_TRUE(table.aaTemp.aa.empty());
  EXPECT_TRUE(LoggedError("is not a text-id record"));
}

TEST_F(LookupTest, ResourceFileText) {
  TableDataManager& table = Build("text");
  EXPECT_NE(table.GetResourceFileString("QXS.Data/Database.json").find("StringData"),
            std::string::npos);
  EXPECT_EQ(table.GetResourceFileString("QXS.Data/Nothing.json"), "");
  EXPECT_TRUE(LoggedError("no built-in resource QXS.Data/Nothing.json"));
}

}  // namespace
