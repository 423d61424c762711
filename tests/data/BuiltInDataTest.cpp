// The table manager over the shipped data: every table loads at creation, and the operations
// that need rows find them (a missing row would be logged as an error).

#include <filesystem>
#include <set>

#include "data/AllTables.h"
#include "data/Database/StringData.h"
#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseGacha/CardGachaData.h"
#include "data/DatabaseGacha/HorseGachaData.h"
#include "data/DatabaseGacha/StampProbabilityData.h"
#include "data/DatabaseGacha/WeaponGachaData.h"
#include "data/DatabaseSkill/LeaderSkillData.h"
#include "data/DatabaseSkill/SkillData.h"
#include "data/DatabaseStage/StageData.h"
#include "data/DatabaseUser/PlayerExpData.h"
#include "data/DatabaseUser/UserTierData.h"
#include "data/ManagerTest.h"

namespace {

// Every test starts from a newly built scene holding DataSet and TableDataManager, with table
// pointing at the latter.
class BuiltInDataTest : public test::ManagerTest {
 protected:
  void SetUp() override {
    std::filesystem::path assets = KINGDOMS_SOURCE_ASSETS;
    // Without the data file the tests are skipped, not failed. GTEST_SKIP returns from SetUp, so
    // table stays null, but the test body does not run then.
    if (!std::filesystem::exists(assets / "QXS.Data" / "Database.json"))
      GTEST_SKIP() << "no built-in data in " << assets;
    // The path has to be set before the scene is built, because creating the components already
    // loads the tables.
    engine::Files::SetResourcesPath(assets);
    harness.BuildScene("Intro", [](engine::Scene&) {
      engine::GameObject::Create("DataSet")->AddComponent<DataSet>();
      engine::GameObject::Create("TableDataManager")->AddComponent<TableDataManager>();
    });
    table = TableDataManager::Instance();
  }

  // Many lookups below drop their result, so this count, compared with 0 at the end of each test,
  // is what makes them fail.
  int Errors() const { return harness.CountLog(engine::LogLevel::Error); }

  TableDataManager* table = nullptr;
};

TEST_F(BuiltInDataTest, EveryTableLoadsAtCreation) {
  // The loop goes over the list of tables itself, so a table added to that list is checked with no
  // change here.
  for (const AllTables::Entry& entry : AllTables::List()) {
    EXPECT_TRUE(entry.isLoaded()) << entry.sheetName;
    EXPECT_GT(entry.rowCount(), 0u) << entry.sheetName;
  }
  EXPECT_FALSE(Tabrel::QX::TableLoadErrors::Any());
  EXPECT_TRUE(DataSet::Instance()->isInstanceLoaded[DataSet::kTables]);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(BuiltInDataTest, TextsInKoreanAndEnglishAndTheCommonKeys) {
  for (E_Language language : {E_Language::ko, E_Language::en}) {
    table->languageType = language;
    EXPECT_NE(table->GetGradeString(E_Grade::ultraRare), "");
    EXPECT_NE(table->GetInventoryName(E_InventoryItem::Dia), "");
    EXPECT_NE(table->GetInventoryName(static_cast<E_InventoryItem>(1001)), "");
  }
  // The values are not looked at, so a zero is accepted; a lookup fails the test only by logging
  // an error.
  for (const char* key :
       {"lastStageIdx", "afkTimeMax", "AdRewardDiaAmount", "AdRewardDiaCount",
        "AdRewardDiaCooltime", "normalBattleSweepAdCount", "normalBattleSweepTime",
        "cardStampPrice", "TreasureGachaPrice", "DestructionBattleEnermyCount",
        "DestructionBattleTime", "DestructionBattleDailyCount", "DestructionBattleResetCount",
        "DestructionBattleResetPrice1", "DestructionBattleResetPrice3",
        "DestructionBattleResetPrice4", "DestructionBattleResetPrice5", "TierBattleTime"})
    table->GetCommonData(key);
  // The number is appended to the key, giving attendanceReward1 to attendanceReward7, both ends
  // included.
  for (int day = 1; day <= 7; ++day) table->GetCommonData("attendanceReward" + std::to_string(day));
  for (int n = 1; n <= 5; ++n) table->GetCommonData("normalBattleSweepPrice" + std::to_string(n));
  for (int n = 1; n <= 6; ++n) table->GetCommonData("LeaderSkillLimit" + std::to_string(n));
  // An int argument selects a row by number instead of by its key.
  for (int row : {18, 19, 20, 21, 22, 23, 24, 26, 45, 46, 47, 48, 49, 50})
    table->GetCommonData(row);
  for (const char* key : {"battleTime", "battleTimeBonus", "baseHP", "HPMultiplier"})
    EXPECT_NE(table->GetAttributeStoneBattleData(key), 0.0f) << key;
  EXPECT_EQ(Errors(), 0);
}

TEST_F(BuiltInDataTest, LeadersOfEveryTierAndEveryTooltip) {
  for (const auto& tier : DatabaseUser::UserTierData::UserTierDataList) {
    // GetNowLeaderData is given only the leader, so the tier has to reach it through the current
    // player record. A record with this tier's idx is therefore set before the three leaders are
    // asked for.
    PlayerRecordView::SetCurrent(std::make_shared<test::FixedRecord>(tier->idx, E_Leader::liu));
    for (E_Leader leader : {E_Leader::liu, E_Leader::cao, E_Leader::sun})
      EXPECT_NE(table->GetNowLeaderData(leader), nullptr) << tier->idx;
  }
  // GetSkillString takes the row itself, for skills and for leader skills alike. The idx in the
  // message names the row whose text is empty.
  for (const auto& skill : DatabaseSkill::SkillData::SkillDataList)
    EXPECT_NE(table->GetSkillString(*skill, 1), "") << skill->idx;
  for (const auto& skill : DatabaseSkill::LeaderSkillData::LeaderSkillDataList)
    EXPECT_NE(table->GetSkillString(*skill, 1), "") << skill->idx;
  for (const auto& card : DatabaseCard::CardData::CardDataList)
    EXPECT_NE(table->GetSkillDataWithCardIdx(card->idx), nullptr) << card->idx;
  EXPECT_EQ(Errors(), 0);
}

TEST_F(BuiltInDataTest, StagesLevelsPricesAndDraws) {
  ASSERT_NE(table->GetLastStage(), nullptr);
  // The highest idx has no successor, so that stage is passed over. GetStageDataByIdx has to
  // return null for it without logging an error, or the count at the end would not be 0.
  for (const auto& stage : DatabaseStage::StageData::StageDataList)
    if (table->GetStageDataByIdx(stage->idx + 1)) table->IsLastStageOfChapter(stage->idx);
  EXPECT_GT(table->GetUserMaxLevel(), 1);
  for (const auto& level : DatabaseUser::PlayerExpData::PlayerExpDataList)
    EXPECT_GE(table->GetLevelupExp(level->idx), BigInteger(0));
  // Grades 1 to 5 with enforcements 0 to 5 make 30 pairs. Prices are judged by the error count
  // alone, while the maximum level must be positive.
  for (int grade = 1; grade <= 5; ++grade) {
    for (int enforcement = 0; enforcement <= 5; ++enforcement) {
      table->GetCardEnforcementUpPrice(grade, enforcement);
      EXPECT_GT(table->GetMaxLevel(grade, enforcement), 0);
    }
    for (int level = 1; level <= 120; ++level) table->GetCardLevelUpPrice(grade, level);
  }
  // Many rows can share one box_idx or group_idx; the sets reduce them to distinct values, so each
  // box is drawn from once however many rows it has.
  std::set<int> cardLevels, weaponLevels, horseLevels, stampGroups;
  for (const auto& row : DatabaseGacha::CardGachaData::CardGachaDataList)
    cardLevels.insert(row->box_idx);
  for (const auto& row : DatabaseGacha::WeaponGachaData::WeaponGachaDataList)
    weaponLevels.insert(row->box_idx);
  for (const auto& row : DatabaseGacha::HorseGachaData::HorseGachaDataList)
    horseLevels.insert(row->box_idx);
  for (const auto& row : DatabaseGacha::StampProbabilityData::StampProbabilityDataList)
    stampGroups.insert(row->group_idx);
  // A card draw returning 0 counts as failed. The weapon, horse and treasure draws are judged only
  // by the error count.
  for (int level : cardLevels) EXPECT_NE(table->GetGachaCard(level), 0) << level;
  for (int level : weaponLevels) table->GetGachaWeapon(level);
  for (int level : horseLevels) table->GetGachaHorse(level);
  table->GetGachaTresure();
  // The draw is random, so each group is drawn from 50 times; a single draw could easily miss a
  // failing outcome.
  for (int group : stampGroups)
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(table->GetRandomStamp(group)) << group;
  for (int grade = 1; grade <= 5; ++grade)
    EXPECT_NE(table->GetRandomCardDataByGrade(static_cast<E_Grade>(grade)), nullptr) << grade;
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
