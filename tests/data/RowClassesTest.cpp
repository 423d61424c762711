// Loads every table of the game from a fixture holding all 13 table-set files, two rows per sheet
// with exactly the production headers, so a field whose type does not match its column's label
// (or a missing or surplus field) fails here.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "data/AllTables.h"
#include "data/Database/CommonData.h"
#include "data/Database/InventoryItemData.h"
#include "data/Database/StatusData.h"
#include "data/Database/StringData.h"
#include "data/DatabaseAttributeStoneBattle/BattleData.h"
#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseCard/CardGradeData.h"
#include "data/DatabaseCard/CardLevelData.h"
#include "data/DatabaseCard/CollectionData.h"
#include "data/DatabaseDestructionBattle/DestructionBattleExpStageData.h"
#include "data/DatabaseDestructionBattle/DestructionBattleGoldStageData.h"
#include "data/DatabaseDestructionBattle/DestructionBattleStoneStageData.h"
#include "data/DatabaseEquipment/EquipGradeData.h"
#include "data/DatabaseEquipment/EquipmentCollectionData.h"
#include "data/DatabaseEquipment/HorseData.h"
#include "data/DatabaseEquipment/HorseLevelData.h"
#include "data/DatabaseEquipment/WeaponData.h"
#include "data/DatabaseEquipment/WeaponLevelData.h"
#include "data/DatabaseGacha/CardGachaData.h"
#include "data/DatabaseGacha/CardGachaLevelData.h"
#include "data/DatabaseGacha/CardMergeData.h"
#include "data/DatabaseGacha/HorseGachaData.h"
#include "data/DatabaseGacha/HorseGachaLevelData.h"
#include "data/DatabaseGacha/StampAbilityData.h"
#include "data/DatabaseGacha/StampProbabilityData.h"
#include "data/DatabaseGacha/TreasureGachaData.h"
#include "data/DatabaseGacha/WeaponGachaData.h"
#include "data/DatabaseGacha/WeaponGachaLevelData.h"
#include "data/DatabaseQuest/DailyQuest.h"
#include "data/DatabaseQuest/MainQuest.h"
#include "data/DatabaseQuest/NormalQuest.h"
#include "data/DatabaseQuest/QuestData.h"
#include "data/DatabaseSkill/LeaderSkillData.h"
#include "data/DatabaseSkill/LeaderSkillLevelUpData.h"
#include "data/DatabaseSkill/SkillData.h"
#include "data/DatabaseStage/ChapterData.h"
#include "data/DatabaseStage/EnemyData.h"
#include "data/DatabaseStage/ItemDrop.h"
#include "data/DatabaseStage/RaidData.h"
#include "data/DatabaseStage/RaidRewardData.h"
#include "data/DatabaseStage/StageData.h"
#include "data/DatabaseStage/TierBattleData.h"
#include "data/DatabaseStage/TierBattleEnemyData.h"
#include "data/DatabaseStore/BattlePassData.h"
#include "data/DatabaseStore/BattlePassRewardData.h"
#include "data/DatabaseStore/StoreData.h"
#include "data/DatabaseTraining/GrowthData.h"
#include "data/DatabaseTraining/StampData.h"
#include "data/DatabaseTraining/TrainingData.h"
#include "data/DatabaseTreasure/TreasureData.h"
#include "data/DatabaseUser/LeaderData.h"
#include "data/DatabaseUser/PlayerExpData.h"
#include "data/DatabaseUser/UserTierData.h"
#include "data/Fixtures.h"
#include "data/TableLoadErrors.h"
#include "data/TableSetCache.h"
#include "engine/Files.h"
#include "support/Harness.h"

namespace {

// This folder serves twice: as the resources the tables load from and as the place the tests read
// raw JSON from. Both sides must use the same files, or the comparison of loaded rows with file
// cells would mean nothing.
std::filesystem::path FixtureRoot() {
  return test::DataFixtures() / "allsets";
}

// Reads a table-set file straight from disk, past the table loader, so the checks have an
// independent view of it. The ordered JSON type keeps sheets and columns in file order; the plain
// one sorts names, and then the first column found would not be the key column that
// ExpectKeyedTable relies on.
nlohmann::ordered_json ReadFixtureSet(const std::string& tableSet) {
  auto text = engine::Files::ReadText(FixtureRoot() / "QXS.Data" / (tableSet + ".json"));
  // An unreadable file gives a null value, not an exception, so the caller's own assertion can
  // name the table set. Text that is not valid JSON still throws from parse.
  if (!text) return nlohmann::ordered_json();
  return nlohmann::ordered_json::parse(*text);
}

// Parses each table set once per process and keeps it in a function-local static, because several
// tables share one file. The returned reference stays valid while other sets are added, since
// std::map never moves its elements.
const nlohmann::ordered_json& FixtureSheet(const std::string& tableSet, const std::string& sheet) {
  static std::map<std::string, nlohmann::ordered_json> sets;
  auto found = sets.find(tableSet);
  if (found == sets.end()) found = sets.emplace(tableSet, ReadFixtureSet(tableSet)).first;
  // On a non-const JSON value, operator[] adds a null entry for an absent name instead of failing.
  // A missing sheet, or a missing file, therefore comes back as null, which the is_object check in
  // ExpectKeyedTable catches.
  return found->second["tableResult"][sheet];
}

// The two overloads turn both kinds of key into text, so a single non-template check can compare
// either with the fixture's cells, which are JSON strings.
std::string KeyText(int key) {
  return std::to_string(key);
}
// Chosen for tables keyed by text, such as BattleData.
std::string KeyText(const std::string& key) {
  return key;
}

// What the keyed-table check looks at, gathered from one row class; the checks themselves are
// not templates, so the 53 tables do not each compile a copy of them.
struct KeyedRow {
  std::string key;          // the key field, as text
  bool inMap = false;       // the map has a row under that key
  bool sameObject = false;  // and it is this list row
};
// A type-free snapshot of one table. The field count is held against the number of columns, and
// the map size shows up rows that are in the map but not in the list.
struct KeyedTable {
  std::string tableSet;
  std::string sheetName;
  std::size_t fieldCount = 0;
  std::size_t mapSize = 0;
  std::vector<KeyedRow> rows;
};

// Walks the list, not the map, so the rows keep file order and can be matched with the key cells
// by index. The key field comes in as a pointer to member because its name differs between
// classes: idx, level, managed_idx, quest_idx or key.
template <class Row>
KeyedTable GatherKeyedTable(const std::map<typename Row::Key, std::shared_ptr<Row>>& map,
                            const std::vector<std::shared_ptr<Row>>& list,
                            typename Row::Key Row::*key) {
  // The values follow the order in which KeyedTable declares its members, so reordering that
  // struct means reordering this line. The last braces start the row list empty.
  KeyedTable table{Row::kTableSet, Row::kSheetName, Row::Fields().size(), map.size(), {}};
  for (const std::shared_ptr<Row>& row : list) {
    auto found = map.find((*row).*key);
    // Comparing shared pointers compares addresses, so a map row that is an equal copy of the list
    // row counts as a different object. The test against end() must come first, because the
    // iterator may not be dereferenced when the key is absent.
    table.rows.push_back(
        {KeyText((*row).*key), found != map.end(), found != map.end() && found->second == row});
  }
  return table;
}

// Every row of the list is in the map under its key, as the same object, in file order; and the
// class declares exactly as many fields as the sheet has columns.
void ExpectKeyedTable(const KeyedTable& table) {
  // Every table fails on the same few lines below, so the trace is what tells which table was
  // being checked.
  SCOPED_TRACE(table.tableSet + "/" + table.sheetName);
  const nlohmann::ordered_json& sheet = FixtureSheet(table.tableSet, table.sheetName);
  // A failed ASSERT leaves only this function, so the caller still goes on to the other tables. It
  // also protects the call to begin() on the sheet below.
  ASSERT_TRUE(sheet.is_object());
  // A sheet is an object with one entry per column, so its size is the column count. The loader
  // accepts a sheet with fewer columns than the class has fields, so this comparison is what
  // exposes a surplus field.
  EXPECT_EQ(table.fieldCount, sheet.size());
  // The key column must be the first one of the sheet. This holds whatever the key field is
  // called.
  const nlohmann::ordered_json& keyCells = sheet.begin().value();
  // Both sizes are pinned before the loop. With two list rows and two map entries, keys found for
  // both rows leave no room for a stray map entry.
  ASSERT_EQ(table.rows.size(), 2u);
  ASSERT_EQ(table.mapSize, 2u);
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    EXPECT_EQ(table.rows[i].key, keyCells[i].get<std::string>());
    // Without a map entry sameObject is false as well, so stopping here avoids reporting one fault
    // twice.
    ASSERT_TRUE(table.rows[i].inMap);
    EXPECT_TRUE(table.rows[i].sameObject);
  }
}

// The overload the tests call. Row is deduced from the arguments, the template part only gathers,
// and the call with a single argument picks the non-template check above.
template <class Row>
void ExpectKeyedTable(const std::map<typename Row::Key, std::shared_ptr<Row>>& map,
                      const std::vector<std::shared_ptr<Row>>& list, typename Row::Key Row::*key) {
  ExpectKeyedTable(GatherKeyedTable(map, list, key));
}

// Compares element by element with EXPECT_FLOAT_EQ, which allows a few units in the last place,
// where comparing whole vectors would demand exact equality. The size assertion keeps the index
// inside both vectors, and a failure prints the index.
void ExpectFloats(const std::vector<float>& actual, const std::vector<float>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(actual[i], expected[i]) << i;
}

// Reloads all tables from the complete fixture before each test. The rows live in static members
// of the row classes, so the tests read them from there and the fixture object holds no table
// itself.
class RowClassesTest : public ::testing::Test {
 protected:
  // The order matters: resources first, then the caches, then the loads. Loading before the path
  // is switched would fill the tables from whatever folder an earlier test used.
  void SetUp() override {
    // The resource path is shared by the whole process, so the old value is kept for TearDown to
    // put back.
    previousResources_ = engine::Files::ResourcesPath();
    engine::Files::SetResourcesPath(FixtureRoot());
    // Parses cached by an earlier test may come from other resources.
    Tabrel::QX::TableSetCache::Clear();
    // Errors pile up across loads, so old ones are dropped here. EveryTableLoadsBothRows can then
    // take any error as coming from the loads below.
    Tabrel::QX::TableLoadErrors::Clear();
    // The true forces a reload. The tables are static and may still be marked as loaded from an
    // earlier test, in which case a plain load would keep the old rows.
    for (const AllTables::Entry& table : AllTables::List()) table.load(true);
    // Drops the parses made just now, so a later test with other resources does not receive the
    // data of this fixture.
    Tabrel::QX::TableSetCache::Clear();
  }
  // Only the path is restored. This method does not unload the tables, so a test that needs them
  // empty has to reset them itself.
  void TearDown() override { engine::Files::SetResourcesPath(previousResources_); }

  // Collects the log whose error lines EveryTableLoadsBothRows counts.
  test::Harness harness_;
  // Set in SetUp and used in TearDown; it has no meaning before SetUp has run.
  std::filesystem::path previousResources_;
};

// Compares the table list with the sheets in the files in both directions: a class without a sheet
// and a sheet without a class each make the two sets differ.
TEST_F(RowClassesTest, ListNamesEverySheetOfEveryTableSetOnce) {
  std::set<std::string> listed;
  std::set<std::string> tableSets;
  for (const AllTables::Entry& table : AllTables::List()) {
    // insert reports false when the text is already there, which reveals a table listed twice. The
    // table set is part of the text, so equal sheet names in two sets would not count as a repeat.
    EXPECT_TRUE(listed.insert(std::string(table.tableSet) + "/" + table.sheetName).second)
        << table.sheetName;
    tableSets.insert(table.tableSet);
  }
  // The fixed totals notice a table dropped from both the list and the fixture, which the set
  // comparison at the end cannot see. Adding a table means raising them and extending the fixture.
  EXPECT_EQ(listed.size(), 53u);
  EXPECT_EQ(tableSets.size(), 13u);

  std::set<std::string> inFixture;
  for (const std::string& tableSet : tableSets) {
    // The file needs a named variable because items() refers to the JSON value without owning it.
    // Looping over the items of a temporary would read freed memory.
    nlohmann::ordered_json file = ReadFixtureSet(tableSet);
    // Null, the result for a missing file, contains nothing, so a missing file stops here with the
    // name of its table set.
    ASSERT_TRUE(file.contains("tableResult")) << tableSet;
    for (const auto& [sheet, columns] : file["tableResult"].items())
      inFixture.insert(tableSet + "/" + sheet);
  }
  EXPECT_EQ(inFixture, listed);
}

// Checks the load state and the row count as well as the errors, because a table whose set is
// missing is skipped without any error. A test on errors alone would pass with nothing loaded.
TEST_F(RowClassesTest, EveryTableLoadsBothRows) {
  for (const AllTables::Entry& table : AllTables::List()) {
    EXPECT_TRUE(table.isLoaded()) << table.sheetName;
    EXPECT_EQ(table.rowCount(), 2u) << table.sheetName;
  }
  // The loads ran in SetUp, right after the error list was cleared, so these checks cover exactly
  // one pass over all tables.
  EXPECT_FALSE(Tabrel::QX::TableLoadErrors::Any());
  EXPECT_EQ(harness_.CountLog(engine::LogLevel::Error), 0);
}

// Holds one call for each of the 53 tables. The calls are written out because each needs the
// static type of its row class and key field, so a new table needs a new call here; nothing adds
// it from AllTables::List(). Naming another field of the key's type would still compile, and would
// show only when its values are compared with the first column.
TEST_F(RowClassesTest, EveryRowIsInMapAndListUnderItsKey) {
  ExpectKeyedTable(Database::CommonData::CommonDataMap, Database::CommonData::CommonDataList,
                   &Database::CommonData::idx);
  ExpectKeyedTable(Database::StatusData::StatusDataMap, Database::StatusData::StatusDataList,
                   &Database::StatusData::idx);
  ExpectKeyedTable(Database::StringData::StringDataMap, Database::StringData::StringDataList,
                   &Database::StringData::idx);
  ExpectKeyedTable(Database::InventoryItemData::InventoryItemDataMap,
                   Database::InventoryItemData::InventoryItemDataList,
                   &Database::InventoryItemData::idx);
  ExpectKeyedTable(DatabaseUser::LeaderData::LeaderDataMap,
                   DatabaseUser::LeaderData::LeaderDataList, &DatabaseUser::LeaderData::idx);
  ExpectKeyedTable(DatabaseUser::PlayerExpData::PlayerExpDataMap,
                   DatabaseUser::PlayerExpData::PlayerExpDataList,
                   &DatabaseUser::PlayerExpData::idx);
  ExpectKeyedTable(DatabaseUser::UserTierData::UserTierDataMap,
                   DatabaseUser::UserTierData::UserTierDataList, &DatabaseUser::UserTierData::idx);
  ExpectKeyedTable(DatabaseCard::CardData::CardDataMap, DatabaseCard::CardData::CardDataList,
                   &DatabaseCard::CardData::idx);
  ExpectKeyedTable(DatabaseCard::CardGradeData::CardGradeDataMap,
                   DatabaseCard::CardGradeData::CardGradeDataList,
                   &DatabaseCard::CardGradeData::idx);
  ExpectKeyedTable(DatabaseCard::CardLevelData::CardLevelDataMap,
                   DatabaseCard::CardLevelData::CardLevelDataList,
                   &DatabaseCard::CardLevelData::idx);
  ExpectKeyedTable(DatabaseCard::CollectionData::CollectionDataMap,
                   DatabaseCard::CollectionData::CollectionDataList,
                   &DatabaseCard::CollectionData::idx);
  ExpectKeyedTable(DatabaseSkill::SkillData::SkillDataMap, DatabaseSkill::SkillData::SkillDataList,
                   &DatabaseSkill::SkillData::idx);
  ExpectKeyedTable(DatabaseSkill::LeaderSkillData::LeaderSkillDataMap,
                   DatabaseSkill::LeaderSkillData::LeaderSkillDataList,
                   &DatabaseSkill::LeaderSkillData::idx);
  // Keyed by level, the first column of this sheet, where most classes use idx.
  ExpectKeyedTable(DatabaseSkill::LeaderSkillLevelUpData::LeaderSkillLevelUpDataMap,
                   DatabaseSkill::LeaderSkillLevelUpData::LeaderSkillLevelUpDataList,
                   &DatabaseSkill::LeaderSkillLevelUpData::level);
  ExpectKeyedTable(DatabaseTraining::TrainingData::TrainingDataMap,
                   DatabaseTraining::TrainingData::TrainingDataList,
                   &DatabaseTraining::TrainingData::idx);
  ExpectKeyedTable(DatabaseTraining::GrowthData::GrowthDataMap,
                   DatabaseTraining::GrowthData::GrowthDataList,
                   &DatabaseTraining::GrowthData::idx);
  // The key is managed_idx here.
  ExpectKeyedTable(DatabaseTraining::StampData::StampDataMap,
                   DatabaseTraining::StampData::StampDataList,
                   &DatabaseTraining::StampData::managed_idx);
  ExpectKeyedTable(DatabaseTreasure::TreasureData::TreasureDataMap,
                   DatabaseTreasure::TreasureData::TreasureDataList,
                   &DatabaseTreasure::TreasureData::idx);
  ExpectKeyedTable(DatabaseEquipment::EquipGradeData::EquipGradeDataMap,
                   DatabaseEquipment::EquipGradeData::EquipGradeDataList,
                   &DatabaseEquipment::EquipGradeData::idx);
  ExpectKeyedTable(DatabaseEquipment::EquipmentCollectionData::EquipmentCollectionDataMap,
                   DatabaseEquipment::EquipmentCollectionData::EquipmentCollectionDataList,
                   &DatabaseEquipment::EquipmentCollectionData::idx);
  ExpectKeyedTable(DatabaseEquipment::HorseData::HorseDataMap,
                   DatabaseEquipment::HorseData::HorseDataList, &DatabaseEquipment::HorseData::idx);
  ExpectKeyedTable(DatabaseEquipment::HorseLevelData::HorseLevelDataMap,
                   DatabaseEquipment::HorseLevelData::HorseLevelDataList,
                   &DatabaseEquipment::HorseLevelData::idx);
  ExpectKeyedTable(DatabaseEquipment::WeaponData::WeaponDataMap,
                   DatabaseEquipment::WeaponData::WeaponDataList,
                   &DatabaseEquipment::WeaponData::idx);
  ExpectKeyedTable(DatabaseEquipment::WeaponLevelData::WeaponLevelDataMap,
                   DatabaseEquipment::WeaponLevelData::WeaponLevelDataList,
                   &DatabaseEquipment::WeaponLevelData::idx);
  ExpectKeyedTable(DatabaseGacha::CardGachaData::CardGachaDataMap,
                   DatabaseGacha::CardGachaData::CardGachaDataList,
                   &DatabaseGacha::CardGachaData::idx);
  ExpectKeyedTable(DatabaseGacha::CardGachaLevelData::CardGachaLevelDataMap,
                   DatabaseGacha::CardGachaLevelData::CardGachaLevelDataList,
                   &DatabaseGacha::CardGachaLevelData::idx);
  ExpectKeyedTable(DatabaseGacha::CardMergeData::CardMergeDataMap,
                   DatabaseGacha::CardMergeData::CardMergeDataList,
                   &DatabaseGacha::CardMergeData::idx);
  ExpectKeyedTable(DatabaseGacha::HorseGachaData::HorseGachaDataMap,
                   DatabaseGacha::HorseGachaData::HorseGachaDataList,
                   &DatabaseGacha::HorseGachaData::idx);
  ExpectKeyedTable(DatabaseGacha::HorseGachaLevelData::HorseGachaLevelDataMap,
                   DatabaseGacha::HorseGachaLevelData::HorseGachaLevelDataList,
                   &DatabaseGacha::HorseGachaLevelData::idx);
  ExpectKeyedTable(DatabaseGacha::StampAbilityData::StampAbilityDataMap,
                   DatabaseGacha::StampAbilityData::StampAbilityDataList,
                   &DatabaseGacha::StampAbilityData::idx);
  ExpectKeyedTable(DatabaseGacha::StampProbabilityData::StampProbabilityDataMap,
                   DatabaseGacha::StampProbabilityData::StampProbabilityDataList,
                   &DatabaseGacha::StampProbabilityData::idx);
  ExpectKeyedTable(DatabaseGacha::TreasureGachaData::TreasureGachaDataMap,
                   DatabaseGacha::TreasureGachaData::TreasureGachaDataList,
                   &DatabaseGacha::TreasureGachaData::idx);
  ExpectKeyedTable(DatabaseGacha::WeaponGachaData::WeaponGachaDataMap,
                   DatabaseGacha::WeaponGachaData::WeaponGachaDataList,
                   &DatabaseGacha::WeaponGachaData::idx);
  ExpectKeyedTable(DatabaseGacha::WeaponGachaLevelData::WeaponGachaLevelDataMap,
                   DatabaseGacha::WeaponGachaLevelData::WeaponGachaLevelDataList,
                   &DatabaseGacha::WeaponGachaLevelData::idx);
  ExpectKeyedTable(DatabaseStore::StoreData::StoreDataMap, DatabaseStore::StoreData::StoreDataList,
                   &DatabaseStore::StoreData::idx);
  ExpectKeyedTable(DatabaseStore::BattlePassData::BattlePassDataMap,
                   DatabaseStore::BattlePassData::BattlePassDataList,
                   &DatabaseStore::BattlePassData::idx);
  ExpectKeyedTable(DatabaseStore::BattlePassRewardData::BattlePassRewardDataMap,
                   DatabaseStore::BattlePassRewardData::BattlePassRewardDataList,
                   &DatabaseStore::BattlePassRewardData::idx);
  // The daily and normal quests are keyed by quest_idx, while MainQuest and QuestData use idx.
  ExpectKeyedTable(DatabaseQuest::DailyQuest::DailyQuestMap,
                   DatabaseQuest::DailyQuest::DailyQuestList,
                   &DatabaseQuest::DailyQuest::quest_idx);
  ExpectKeyedTable(DatabaseQuest::MainQuest::MainQuestMap, DatabaseQuest::MainQuest::MainQuestList,
                   &DatabaseQuest::MainQuest::idx);
  ExpectKeyedTable(DatabaseQuest::NormalQuest::NormalQuestMap,
                   DatabaseQuest::NormalQuest::NormalQuestList,
                   &DatabaseQuest::NormalQuest::quest_idx);
  ExpectKeyedTable(DatabaseQuest::QuestData::QuestDataMap, DatabaseQuest::QuestData::QuestDataList,
                   &DatabaseQuest::QuestData::idx);
  ExpectKeyedTable(DatabaseStage::ChapterData::ChapterDataMap,
                   DatabaseStage::ChapterData::ChapterDataList, &DatabaseStage::ChapterData::idx);
  ExpectKeyedTable(DatabaseStage::EnemyData::EnemyDataMap, DatabaseStage::EnemyData::EnemyDataList,
                   &DatabaseStage::EnemyData::idx);
  ExpectKeyedTable(DatabaseStage::ItemDrop::ItemDropMap, DatabaseStage::ItemDrop::ItemDropList,
                   &DatabaseStage::ItemDrop::idx);
  ExpectKeyedTable(DatabaseStage::StageData::StageDataMap, DatabaseStage::StageData::StageDataList,
                   &DatabaseStage::StageData::idx);
  ExpectKeyedTable(DatabaseStage::RaidData::RaidDataMap, DatabaseStage::RaidData::RaidDataList,
                   &DatabaseStage::RaidData::idx);
  ExpectKeyedTable(DatabaseStage::RaidRewardData::RaidRewardDataMap,
                   DatabaseStage::RaidRewardData::RaidRewardDataList,
                   &DatabaseStage::RaidRewardData::idx);
  ExpectKeyedTable(DatabaseStage::TierBattleData::TierBattleDataMap,
                   DatabaseStage::TierBattleData::TierBattleDataList,
                   &DatabaseStage::TierBattleData::idx);
  ExpectKeyedTable(DatabaseStage::TierBattleEnemyData::TierBattleEnemyDataMap,
                   DatabaseStage::TierBattleEnemyData::TierBattleEnemyDataList,
                   &DatabaseStage::TierBattleEnemyData::idx);
  ExpectKeyedTable(
      DatabaseDestructionBattle::DestructionBattleExpStageData::DestructionBattleExpStageDataMap,
      DatabaseDestructionBattle::DestructionBattleExpStageData::DestructionBattleExpStageDataList,
      &DatabaseDestructionBattle::DestructionBattleExpStageData::idx);
  ExpectKeyedTable(
      DatabaseDestructionBattle::DestructionBattleGoldStageData::DestructionBattleGoldStageDataMap,
      DatabaseDestructionBattle::DestructionBattleGoldStageData::DestructionBattleGoldStageDataList,
      &DatabaseDestructionBattle::DestructionBattleGoldStageData::idx);
  ExpectKeyedTable(DatabaseDestructionBattle::DestructionBattleStoneStageData::
                       DestructionBattleStoneStageDataMap,
                   DatabaseDestructionBattle::DestructionBattleStoneStageData::
                       DestructionBattleStoneStageDataList,
                   &DatabaseDestructionBattle::DestructionBattleStoneStageData::idx);
  // The key is text, so this call goes through the string overload of KeyText.
  ExpectKeyedTable(DatabaseAttributeStoneBattle::BattleData::BattleDataMap,
                   DatabaseAttributeStoneBattle::BattleData::BattleDataList,
                   &DatabaseAttributeStoneBattle::BattleData::key);
}

// Covers item cells in both forms: lists, whose entries are each optional, and single optional
// items. Presence is asserted before each dereference, because reading through an empty optional
// is undefined behaviour.
TEST_F(RowClassesTest, ItemCellsAndItemLists) {
  using DatabaseUser::UserTierData;
  // at() throws for a missing key and so fails the test, where operator[] would add an empty
  // pointer to the shared map. Zero is an ordinary key here.
  const auto& reward = UserTierData::UserTierDataMap.at(0)->tier_reward;
  ASSERT_EQ(reward.size(), 2u);
  ASSERT_TRUE(reward[0].has_value());
  ASSERT_TRUE(reward[1].has_value());
  // ToString joins the two numbers of an item with a colon, so an item with idx 101 and 100 as its
  // second number reads "101:100".
  EXPECT_EQ(reward[0]->idx, 101);
  EXPECT_EQ(reward[0]->ToString(), "101:100");
  EXPECT_EQ(reward[1]->ToString(), "117:20");

  const auto& package = DatabaseStore::StoreData::StoreDataMap.at(101)->package_product;
  ASSERT_EQ(package.size(), 2u);
  // An optional converts to true when it holds a value, so this one line covers both entries.
  ASSERT_TRUE(package[0] && package[1]);
  EXPECT_EQ(package[0]->ToString(), "102:100000");
  EXPECT_EQ(package[1]->idx, 903);

  // A list of items without content has no entries at all, unlike a text list, where "[]" gives
  // one empty text.
  EXPECT_TRUE(DatabaseUser::PlayerExpData::PlayerExpDataMap.at(3)->level_up_reward.empty());

  // These two rewards are single items, so the field itself is the optional and there is no list
  // to index.
  const auto& step = *DatabaseStore::BattlePassRewardData::BattlePassRewardDataMap.at(10101);
  ASSERT_TRUE(step.free_reward.has_value());
  EXPECT_EQ(step.free_reward->ToString(), "101:50");
  ASSERT_TRUE(step.premium_reward.has_value());
  EXPECT_EQ(step.premium_reward->ToString(), "101:150");
}

// Lists of whole numbers are compared exactly, and decimals with a tolerance, since values such as
// 0.1 have no exact float form.
TEST_F(RowClassesTest, NumberListsAndNumbers) {
  const auto& buff = *DatabaseSkill::LeaderSkillData::LeaderSkillDataMap.at(102);
  EXPECT_EQ(buff.buff_idx, (std::vector<int>{1, 22}));
  ExpectFloats(buff.skill_coefficient, {0.2f, 0.1f});
  ExpectFloats(buff.levelup_coefficient, {0.01f, 0.005f});
  EXPECT_FLOAT_EQ(buff.levelup_buff_duration_max, 20.0f);
  EXPECT_EQ(buff.sound_name, "leader_buff");

  const auto& strike = *DatabaseSkill::LeaderSkillData::LeaderSkillDataMap.at(101);
  // A number list can be empty and still load. It holds no placeholder zero, which would be hard
  // to tell from a real first entry such as the 0 in the next check.
  EXPECT_TRUE(strike.buff_idx.empty());
  EXPECT_EQ(strike.level_limit_by_tier_idxs, (std::vector<int>{0, 6, 12, 18, 24}));

  // Whole and fractional values stand in the same list, and all of them must arrive as floats in
  // file order.
  ExpectFloats(DatabaseGacha::StampAbilityData::StampAbilityDataMap.at(2)->result_value,
               {1.0f, 2.0f, 3.5f, 5.0f, 7.5f});
  EXPECT_EQ(DatabaseCard::CollectionData::CollectionDataMap.at(1)->card_idx,
            (std::vector<int>{1, 2, 3}));
  EXPECT_FLOAT_EQ(DatabaseUser::UserTierData::UserTierDataMap.at(1)->value2, 1.1f);
  EXPECT_FLOAT_EQ(DatabaseStage::ItemDrop::ItemDropMap.at(2)->item_drop_rate, 0.005f);
}

// Covers text as a key, as list entries and as plain fields.
TEST_F(RowClassesTest, TextsAndTextLists) {
  using DatabaseAttributeStoneBattle::BattleData;
  // The count is asserted first, so a missing key gives a clear failure here instead of an
  // exception from at() below.
  ASSERT_EQ(BattleData::BattleDataMap.count("battleTime"), 1u);
  EXPECT_FLOAT_EQ(BattleData::BattleDataMap.at("battleTime")->value, 60.0f);
  EXPECT_FLOAT_EQ(BattleData::BattleDataMap.at("HPMultiplier")->value, 1.15f);
  // Key lookup respects upper and lower case: "battleTime" exists, "battletime" does not.
  EXPECT_EQ(BattleData::BattleDataMap.count("battletime"), 0u);

  const auto& chapter1 = *DatabaseStage::ChapterData::ChapterDataMap.at(1);
  EXPECT_EQ(chapter1.start_webtoon, (std::vector<std::string>{"ch1_intro_01", "ch1_intro_02"}));
  // "[]" in a text-list column is one empty text, not an empty list.
  EXPECT_EQ(DatabaseStage::ChapterData::ChapterDataMap.at(2)->end_webtoon,
            (std::vector<std::string>{""}));

  const auto& text = *Database::StringData::StringDataMap.at(90031);
  // Korean text must come through unchanged, and the {0} stays in the text because loading does no
  // formatting.
  EXPECT_EQ(text.ko, "{0}번째 보상");
  EXPECT_EQ(text.en, "Reward {0}");
  EXPECT_EQ(DatabaseStage::EnemyData::EnemyDataMap.at(10002)->character_img2_name, "");
  // exp_need is a text field although it holds digits, so it is compared with "250" and not with
  // the number 250.
  EXPECT_EQ(DatabaseUser::PlayerExpData::PlayerExpDataMap.at(3)->exp_need, "250");
}

}  // namespace
