// The data consistency check on a tiny data set built in place: every table empty, then a few
// rows with one fault each, next to a sound row that must not be reported.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DataConsistencyCheck.h"
#include "data/AllTables.h"
#include "data/Database/InventoryItemData.h"
#include "data/Database/StringData.h"
#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseEquipment/WeaponData.h"
#include "data/DatabaseQuest/DailyQuest.h"
#include "data/DatabaseSkill/SkillData.h"
#include "data/DatabaseStage/StageData.h"
#include "data/TableLoadErrors.h"
#include "data/TableSetCache.h"
#include "engine/Files.h"
#include "support/Harness.h"

namespace {

using Problems = std::vector<DataConsistencyCheck::Problem>;

// Appends a row with that key to a row class's list and map.
template <class Row>
Row& Put(std::map<int, std::shared_ptr<Row>>& map, std::vector<std::shared_ptr<Row>>& list,
         int key) {
  auto row = std::make_shared<Row>();
  list.push_back(row);
  map[key] = row;
  return *row;
}

const DataConsistencyCheck::Problem* Find(const Problems& problems, const std::string& table,
                                          const std::string& key, const std::string& column) {
  for (const auto& problem : problems)
    if (problem.table == table && problem.key == key && problem.column == column) return &problem;
  return nullptr;
}

class DataConsistencyCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // No table-set files at all: every table loads empty.
    previousResources_ = engine::Files::ResourcesPath();
    engine::Files::SetResourcesPath(harness_.dataDir() / "no-assets");
    Tabrel::QX::TableSetCache::Clear();
    for (const AllTables::Entry& table : AllTables::List()) table.load(true);
    Tabrel::QX::TableLoadErrors::Clear();
  }
  void TearDown() override {
    for (const AllTables::Entry& table : AllTables::List()) table.load(true);
    engine::Files::SetResourcesPath(previousResources_);
    Tabrel::QX::TableSetCache::Clear();
  }

  void AddText(int id, const std::string& english) {
    Database::StringData& text =
        Put(Database::StringData::StringDataMap, Database::StringData::StringDataList, id);
    text.idx = id;
    text.ko = text.en = text.zhcn = text.zhtw = text.ja = english;
  }
  DatabaseCard::CardData& AddCard(int id, int skill, int nameText) {
    DatabaseCard::CardData& card =
        Put(DatabaseCard::CardData::CardDataMap, DatabaseCard::CardData::CardDataList, id);
    card.idx = id;
    card.skill_idx = skill;
    card.name_string_idx = nameText;
    return card;
  }
  void AddSkill(int id) {
    DatabaseSkill::SkillData& skill =
        Put(DatabaseSkill::SkillData::SkillDataMap, DatabaseSkill::SkillData::SkillDataList, id);
    skill.idx = id;
  }
  void AddStage(int id) {
    DatabaseStage::StageData& stage =
        Put(DatabaseStage::StageData::StageDataMap, DatabaseStage::StageData::StageDataList, id);
    stage.idx = id;
    stage.chapter = 1;
    stage.stage = id;
  }

  test::Harness harness_;
  std::filesystem::path previousResources_;
};

TEST_F(DataConsistencyCheckTest, DanglingSkillIdOfACardIsReported) {
  AddSkill(101);
  AddCard(1, 101, 0);
  AddCard(2, 999, 0);

  Problems problems = DataConsistencyCheck().Run();

  const auto* dangling = Find(problems, "DatabaseCard/CardData", "2", "skill_idx");
  ASSERT_NE(dangling, nullptr);
  EXPECT_EQ(dangling->ToString(),
            "DatabaseCard/CardData[2].skill_idx: skill 999 is not in DatabaseSkill/SkillData");
  EXPECT_EQ(Find(problems, "DatabaseCard/CardData", "1", "skill_idx"), nullptr);
}

TEST_F(DataConsistencyCheckTest, MissingTextIdsAreReported) {
  AddSkill(101);
  AddText(5001, "Guan Yu");
  AddCard(1, 101, 5001);
  AddCard(2, 101, 5002);

  Problems problems = DataConsistencyCheck().Run();

  const auto* row = Find(problems, "DatabaseCard/CardData", "2", "name_string_idx");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->message, "text 5002 is not in Database/StringData");
  EXPECT_EQ(Find(problems, "DatabaseCard/CardData", "1", "name_string_idx"), nullptr);
  // A text the code shows by id, not named by any row.
  EXPECT_NE(Find(problems, "Database/StringData", "96501", ""), nullptr);
}

TEST_F(DataConsistencyCheckTest, TextsMustCarryThePlaceholdersTheGameFills) {
  AddText(96501, "Opens at main quest {0}");
  AddText(97, "Tier");
  Database::StringData::StringDataMap[96501]->ko = "메인 퀘스트에서 열림";

  Problems problems = DataConsistencyCheck().Run();

  EXPECT_NE(Find(problems, "Database/StringData", "97", "en"), nullptr);
  EXPECT_NE(Find(problems, "Database/StringData", "96501", "ko"), nullptr);
  EXPECT_EQ(Find(problems, "Database/StringData", "96501", "en"), nullptr);
}

// A column that translates some phrases and repeats the English of others mixes two languages
// on one screen; one that repeats the English everywhere reads as English throughout.
TEST_F(DataConsistencyCheckTest, ALanguageIsTranslatedWholeOrNotAtAll) {
  AddText(90020, "Notice");
  AddText(90021, "Quit the game?");
  AddText(90029, "Leave the battle?");
  Database::StringData::StringDataMap[90021]->ja = "ゲームを終了しますか？";
  Database::StringData::StringDataMap[90021]->zhcn = "要退出游戏吗？";
  Database::StringData::StringDataMap[90029]->zhcn = "要结束战斗吗？";

  Problems problems = DataConsistencyCheck().Run();

  const auto* partly = Find(problems, "Database/StringData", "90029", "ja");
  ASSERT_NE(partly, nullptr);
  EXPECT_EQ(partly->message,
            "still the English text while 1 other texts are translated; translate the language "
            "whole or not at all");
  // Simplified Chinese translates every phrase; traditional Chinese none; a word without a space
  // is not counted either way.
  for (const char* language : {"zhcn", "zhtw"})
    for (const char* key : {"90020", "90021", "90029"})
      EXPECT_EQ(Find(problems, "Database/StringData", key, language), nullptr) << language;
}

TEST_F(DataConsistencyCheckTest, EveryGapInStageIdsIsReported) {
  for (int id : {1, 2, 4, 5, 7}) AddStage(id);

  Problems problems = DataConsistencyCheck().Run();

  const auto* first = Find(problems, "DatabaseStage/StageData", "4", "idx");
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first->message.find("expected 3"), std::string::npos) << first->message;
  EXPECT_NE(Find(problems, "DatabaseStage/StageData", "7", "idx"), nullptr);
  EXPECT_EQ(Find(problems, "DatabaseStage/StageData", "2", "idx"), nullptr);
  EXPECT_EQ(Find(problems, "DatabaseStage/StageData", "5", "idx"), nullptr);
}

TEST_F(DataConsistencyCheckTest, RewardItemIdsResolveByTheirKind) {
  auto& gold = Put(Database::InventoryItemData::InventoryItemDataMap,
                   Database::InventoryItemData::InventoryItemDataList, 102);
  gold.idx = 102;
  AddCard(1, 0, 0);
  struct Case {
    int item;
    bool resolves;
  };
  const Case cases[] = {
      {102, true},    // a currency with its name row
      {150, false},   // a currency without one
      {205, false},   // a weapon missing from the weapon table
      {1001, true},   // card 1
      {1002, false},  // card 2 does not exist
      {950, false},   // between stat items and cards: no kind
      {1046, false},  // past the last card
  };
  int kind = 1;
  for (const Case& c : cases) {
    auto& quest = Put(DatabaseQuest::DailyQuest::DailyQuestMap,
                      DatabaseQuest::DailyQuest::DailyQuestList, kind);
    quest.quest_idx = kind++;
    quest.quest_reward_idx = c.item;
  }

  Problems problems = DataConsistencyCheck().Run();

  kind = 1;
  for (const Case& c : cases) {
    bool reported = Find(problems, "DatabaseQuest/DailyQuest", std::to_string(kind++),
                         "quest_reward_idx") != nullptr;
    EXPECT_EQ(reported, !c.resolves) << "item " << c.item;
  }
}

}  // namespace
