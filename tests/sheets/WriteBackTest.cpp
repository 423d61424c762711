// Write-back of a table row: the cells the codecs make, where they are sent,
// and the round trip through the local sheet service and generate.
#include <gtest/gtest.h>

#include "DataGenerator.h"
#include "FileWriter.h"
#include "QuadraSheetParser.h"
#include "SheetFixture.h"
#include "TableGeneration.h"
#include "data/AllTables.h"
#include "data/Database/CommonData.h"
#include "data/DatabaseAttributeStoneBattle/BattleData.h"
#include "data/DatabaseCard/CollectionData.h"
#include "data/DatabaseQuest/DailyQuest.h"
#include "data/DatabaseStore/BattlePassRewardData.h"
#include "data/Quadrasheet.h"
#include "data/SheetRowTable.h"

namespace {

using Tabrel::QX::Quadrasheet;
using Tabrel::QX::RowCells;

// A sheet client that only records what it is asked to send.
class RecordingRequester : public Tabrel::QX::IQXRequester {
 public:
  struct Write {
    std::string spreadSheetID, sheetID, key;
    std::vector<std::string> value;
  };
  std::vector<Write> writes;
  void SearchGoogleDriveDirectory(const std::string&, OnFolder) override {}
  void ReadGoogleSpreadSheet(const std::string&, OnTable) override {}
  // The callback runs before this returns, so a test can check its effect right after the write
  // without stepping frames.
  void WriteObject(const std::string& book, const std::string& sheet, const std::string& key,
                   const std::vector<std::string>& value, std::function<void()> done) override {
    writes.push_back({book, sheet, key, value});
    if (done) done();
  }
  void CreateDefaultTable(const std::string&, const std::string&, OnText) override {}
  void CopyExamples(const std::string&, OnText) override {}
};

// Cells follow column order. The reward's three untouched columns come out as "0", and an item
// becomes its id and count, as in "101:500". The list positions used with at() count from 0.
TEST(WriteBackCellsTest, EveryFieldIsWrittenByItsCodec) {
  DatabaseStore::BattlePassRewardData reward;
  reward.idx = 7;
  reward.free_reward = InventoryItemInfo(101, BigInteger(500));
  reward.premium_reward = InventoryItemInfo(2, BigInteger(30));
  EXPECT_EQ(RowCells(reward),
            (std::vector<std::string>{"7", "0", "0", "0", "101:500", "2:30"}));

  DatabaseCard::CollectionData collection;
  collection.card_idx = {1, 2, 3};
  // 0.25 is exact in binary, so its text has no rounding digits.
  collection.buff_start_value = 0.25f;
  EXPECT_EQ(RowCells(collection)->at(2), "[1,2,3]");
  EXPECT_EQ(RowCells(collection)->at(4), "0.25");
  // An empty list still writes its brackets and not an empty cell.
  collection.card_idx.clear();
  EXPECT_EQ(RowCells(collection)->at(2), "[]");

  DatabaseQuest::DailyQuest daily;
  daily.quest_idx = 12;
  EXPECT_EQ(RowCells(daily)->front(), "12");
  DatabaseAttributeStoneBattle::BattleData battle;
  battle.key = "firstEnemyHp";
  EXPECT_EQ(RowCells(battle)->front(), "firstEnemyHp");
}

// One cell that cannot be made stops the whole row: nothing reaches the client and the callback
// stays uncalled, so a caller must not take its silence for success. The log counts fields from 1,
// which makes free_reward field 5.
TEST(WriteBackCellsTest, ARowWithAnAbsentItemIsNotSent) {
  test::Harness harness;
  RecordingRequester requester;
  Quadrasheet::SetRequester(&requester);
  DatabaseStore::BattlePassRewardData reward;  // no free_reward
  bool done = false;
  DatabaseStore::BattlePassRewardData::Write(reward, [&] { done = true; });
  // The requester is a local object and is registered by address, so it is taken out before the
  // test ends and the address goes stale.
  Quadrasheet::SetRequester(nullptr);
  EXPECT_TRUE(requester.writes.empty());
  EXPECT_FALSE(done);
  EXPECT_TRUE(harness.LogContains("DatabaseStore.BattlePassRewardData, field 5: cannot be written"));
}

// Both ways in are used: Quadrasheet::Write with a client, then the table's own Write without one.
// The key sent is the text of the first column, "5", which is also the first cell of the row.
TEST(WriteBackCellsTest, SendsToItsOwnSheetOrWithoutAClientNowhere) {
  test::Harness harness;
  Database::CommonData row;
  row.idx = 5;
  row.key = "afkTimeMax";
  row.value = 720;
  RecordingRequester requester;
  Quadrasheet::SetRequester(&requester);
  int done = 0;
  Quadrasheet::Write(row, [&] { ++done; });
  ASSERT_EQ(requester.writes.size(), 1u);
  EXPECT_EQ(requester.writes[0].spreadSheetID, std::string(Database::CommonData::spreadSheetID));
  EXPECT_EQ(requester.writes[0].sheetID, std::string(Database::CommonData::sheetID));
  EXPECT_EQ(requester.writes[0].key, "5");
  EXPECT_EQ(requester.writes[0].value, (std::vector<std::string>{"5", "afkTimeMax", "720"}));
  EXPECT_EQ(done, 1);

  Quadrasheet::SetRequester(nullptr);
  Database::CommonData::Write(row, [&] { ++done; });
  // The count stays at 1 because a write with no client logs a message and leaves the callback
  // uncalled.
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(harness.LogContains("Database.CommonData: no sheet client is running"));
}

class WriteBackRoundTripTest : public sheetstest::ServiceTest, public testing::Test {};

// The row goes out through the client to the local service, and generate then reads the workbook
// back into a fresh JSON file. The check is made on that file, since the table in memory already
// holds the new value and would prove nothing.
TEST_F(WriteBackRoundTripTest, AWrittenRowComesBackThroughGenerate) {
  Quadrasheet::Initalize();
  // Only CommonData is loaded; true forces the load even if an earlier test left the table loaded.
  for (const AllTables::Entry& table : AllTables::List())
    if (std::string(table.sheetName) == "CommonData") table.load(true);
  // This has to stop the test, as front() on an empty list is undefined.
  ASSERT_FALSE(Database::CommonData::CommonDataList.empty());
  std::shared_ptr<Database::CommonData> row = Database::CommonData::CommonDataList.front();
  // The row is shared with the loaded list, so this changes the table in memory too. 4242.5 is
  // exact as a float and comes back as the same text.
  row->value = 4242.5f;

  Quadrasheet::SetRequester(&client);
  bool written = false;
  Database::CommonData::Write(*row, [&] { written = true; });
  // The callback must have run by the time Write returns; there is no waiting here.
  ASSERT_TRUE(written);
  ASSERT_TRUE(client.last.ok()) << client.last.message;

  std::filesystem::path out = harness.dataDir() / "out";
  Tabrel::QX::FileWriter writer(out, {});
  sheets::TableGeneration::Options options;
  // Naming one workbook id limits the run to that book.
  options.workbookIds = {WorkbookId("Database")};
  sheets::TableGeneration::Result result = sheets::TableGeneration::Run(client, options, writer);
  ASSERT_TRUE(result.ok()) << result.error << result.fetch.message;
  auto file = nlohmann::ordered_json::parse(sheetstest::ReadFile(out / "Database.json"));
  // The file stores a table by column: each header, such as "idx:int", holds an array of texts,
  // and index 0 is the first row.
  const auto& common = file["tableResult"]["CommonData"];
  EXPECT_EQ(common["idx:int"][0], std::to_string(row->idx));
  EXPECT_EQ(common["value:float"][0], "4242.5");
  // Every other row is as it was.
  auto shipped = nlohmann::ordered_json::parse(sheetstest::ReadFile(sheetstest::Assets() /
                                                                    "QXS.Data" / "Database.json"));
  // This is a reference into the parsed file, so the next line changes that copy in memory and not
  // the shipped asset. With the first value replaced, the whole column must match, which shows
  // that no other row's value moved.
  auto& before = shipped["tableResult"]["CommonData"]["value:float"];
  before[0] = "4242.5";
  EXPECT_EQ(common["value:float"], before);
}

}  // namespace
