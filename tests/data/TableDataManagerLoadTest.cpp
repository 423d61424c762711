// The table manager's creation: every table loaded in one pass that reads each table-set file
// once, the language chosen, and the barrier told; or, when a table fails, the barrier told
// why while the other tables still load.

#include <map>
#include <memory>
#include <string>

#include "data/AllTables.h"
#include "data/CountingReader.h"
#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseCard/CardGradeData.h"
#include "data/DatabaseTreasure/TreasureData.h"
#include "data/DatabaseUser/LeaderData.h"
#include "data/ManagerTest.h"
#include "data/TextTable.h"
#include "engine/Device.h"
#include "engine/Preferences.h"

namespace {

using Tabrel::QX::TableLoadErrors;

using test::CountingReader;

class TableDataManagerLoadTest : public test::ManagerTest {};

TEST_F(TableDataManagerLoadTest, CreationLoadsEveryTableReadingEachFileOnceAndSetsTheFlag) {
  auto reader = std::make_shared<CountingReader>();
  Tabrel::QX::QuadraCore::Init(reader);
  Build("allsets");
  for (const AllTables::Entry& table : AllTables::List())
    EXPECT_TRUE(table.isLoaded()) << table.sheetName;
  EXPECT_EQ(reader->reads.size(), 13u);
  for (const auto& [tableSet, count] : reader->reads) EXPECT_EQ(count, 1) << tableSet;
  EXPECT_FALSE(TableLoadErrors::Any());

  DataSet* barrier = DataSet::Instance();
  ASSERT_NE(barrier, nullptr);
  EXPECT_TRUE(barrier->isInstanceLoaded[DataSet::kTables]);
  EXPECT_FALSE(barrier->isTableLoadFailed);
  EXPECT_EQ(barrier->LoadedCount(), 1);
}

TEST_F(TableDataManagerLoadTest, TheCacheIsEmptiedAfterThePassSoAReloadReadsTheFilesAgain) {
  auto reader = std::make_shared<CountingReader>();
  Tabrel::QX::QuadraCore::Init(reader);
  Build("allsets");
  test::UnloadAllTables();
  EXPECT_TRUE(TableDataManager::LoadAllTables());
  for (const auto& [tableSet, count] : reader->reads) EXPECT_EQ(count, 2) << tableSet;
}

TEST_F(TableDataManagerLoadTest, ALaterManagerKeepsTheLoadedTables) {
  Build("allsets");
  auto firstCard = DatabaseCard::CardData::CardDataList.front();
  auto reader = std::make_shared<CountingReader>();
  Tabrel::QX::QuadraCore::Init(reader);
  Build("allsets", "Later");
  EXPECT_EQ(DatabaseCard::CardData::CardDataList.front(), firstCard);
  EXPECT_TRUE(reader->reads.empty());
  EXPECT_TRUE(DataSet::Instance()->isInstanceLoaded[DataSet::kTables]);
}

TEST_F(TableDataManagerLoadTest, AFailedTableLeavesTheFlagUnsetAndTheOthersLoaded) {
  Build("broken");
  // The card table has a duplicate key; the treasure file is missing.
  EXPECT_FALSE(DatabaseCard::CardData::isLoaded);
  EXPECT_FALSE(DatabaseTreasure::TreasureData::isLoaded);
  EXPECT_TRUE(DatabaseCard::CardGradeData::isLoaded);  // after the card table, same file
  EXPECT_TRUE(DatabaseUser::LeaderData::isLoaded);     // the last table of all
  int loaded = 0;
  for (const AllTables::Entry& table : AllTables::List())
    if (table.isLoaded()) ++loaded;
  EXPECT_EQ(loaded, 51);

  ASSERT_EQ(TableLoadErrors::All().size(), 2u);
  EXPECT_EQ(TableLoadErrors::All()[0].sheet, "CardData");
  EXPECT_EQ(TableLoadErrors::All()[1].tableSet, "DatabaseTreasure");
  EXPECT_NE(TableLoadErrors::All()[1].message.find("table-set file was found neither"),
            std::string::npos);

  DataSet* barrier = DataSet::Instance();
  EXPECT_FALSE(barrier->isInstanceLoaded[DataSet::kTables]);
  EXPECT_TRUE(barrier->isTableLoadFailed);
  EXPECT_EQ(barrier->tableLoadError, TableLoadErrors::All()[0].message);
  EXPECT_NE(barrier->tableLoadError.find("DatabaseCard"), std::string::npos);
  EXPECT_NE(barrier->tableLoadError.find("already used"), std::string::npos);
}

TEST_F(TableDataManagerLoadTest, NoBarrierIsAnErrorNotACrash) {
  engine::Files::SetResourcesPath(test::DataFixtures() / "allsets");
  harness.BuildScene("Alone", [](engine::Scene&) {
    engine::GameObject::Create("TableDataManager")->AddComponent<TableDataManager>();
  });
  EXPECT_TRUE(harness.LogContains("DataSet: no barrier exists to take flag 0"));
  EXPECT_TRUE(DatabaseCard::CardData::isLoaded);
}

struct LanguageCase {
  int preference;  // 0 = unset
  engine::SystemLanguage device;
  const char* expected;
};

TEST_F(TableDataManagerLoadTest, LanguageFollowsThePreferenceElseTheDevice) {
  const LanguageCase cases[] = {
      {0, engine::SystemLanguage::Korean, "안녕"},
      {0, engine::SystemLanguage::English, "Hello"},
      {0, engine::SystemLanguage::French, "Hello"},
      {0, engine::SystemLanguage::Japanese, "こんにちは"},
      {0, engine::SystemLanguage::ChineseSimplified, "你好"},
      {0, engine::SystemLanguage::ChineseTraditional, "妳好"},
      {10, engine::SystemLanguage::Korean, "Hello"},
      {23, engine::SystemLanguage::English, "안녕"},
      {41, engine::SystemLanguage::Korean, "妳好"},
      {14, engine::SystemLanguage::Korean, "Hello"},  // a language without a column
  };
  int n = 0;
  for (const LanguageCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.preference) + " / " + std::to_string(static_cast<int>(c.device)));
    engine::Preferences::DeleteKey("UserLanguage");
    if (c.preference != 0) engine::Preferences::SetInt("UserLanguage", c.preference);
    engine::Device::SetSystemLanguageOverride(c.device);
    TableDataManager& manager = Build("text", "Language" + std::to_string(n++));
    int expectedLanguage = c.preference != 0 ? c.preference : static_cast<int>(c.device);
    EXPECT_EQ(static_cast<int>(manager.languageType), expectedLanguage);
    EXPECT_EQ(manager.GetLocalString(100), c.expected);
  }
}

// A scene's labels are read as it is built, while its managers wait to wake: the first look-up
// loads the tables and chooses the language, so the start-up screen's first labels are whole
// and in the chosen language.
TEST_F(TableDataManagerLoadTest, ALabelReadWhileItsSceneIsBuiltHasTheTextInTheChosenLanguage) {
  engine::Preferences::DeleteKey("UserLanguage");
  engine::Device::SetSystemLanguageOverride(engine::SystemLanguage::Korean);
  engine::Files::SetResourcesPath(test::DataFixtures() / "allsets");
  std::string label;
  harness.BuildScene("BuiltWithLabels", [&label](engine::Scene&) {
    engine::GameObject::Create("DataSet")->AddComponent<DataSet>();
    engine::GameObject::Create("TableDataManager")->AddComponent<TableDataManager>();
    label = TextTable::Get(80001);
  });
  EXPECT_EQ(label, "공격력");
  DataSet* barrier = DataSet::Instance();
  ASSERT_NE(barrier, nullptr);
  EXPECT_TRUE(barrier->isInstanceLoaded[DataSet::kTables]);
}

// Managers reach the tables through the table manager's own accessor (the manager base in
// core knows nothing of the tables).
TEST_F(TableDataManagerLoadTest, TheTablesAreReachedThroughTheManagersInstance) {
  TableDataManager& manager = Build("allsets");
  EXPECT_EQ(TableDataManager::Instance(), &manager);
}

}  // namespace
