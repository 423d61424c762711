// Live reload of a table from the local sheet service into a running game's
// tables through the frame-stepped client.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "QuadraWebRequest.h"
#include "SheetFixture.h"
#include "data/TableReset.h"
#include "data/AllTables.h"
#include "data/DatabaseAttributeStoneBattle/BattleData.h"
#include "data/DatabaseCard/CardData.h"
#include "data/Quadrasheet.h"
#include "data/SheetTables.h"
#include "data/QXSetting.h"
#include "data/TableLoadErrors.h"

namespace {

using DatabaseCard::CardData;
using sheets::SheetService;
using F = SheetService::Fault::Kind;
using Tabrel::QX::QuadraWebRequest;
using Tabrel::QX::Quadrasheet;

using Rows = std::vector<std::shared_ptr<CardData>>;
using Map = std::map<int, std::shared_ptr<CardData>>;

// The ServiceTest base is built first, so the service and the settings are ready when this
// constructor runs. That base also unloads every table, so the fixture loads the two table sets
// its tests reload. The rows in memory come from the assets, while a reload reads the workbook
// copy, which a test can edit without touching the assets.
class LiveReloadTest : public sheetstest::ServiceTest, public testing::Test {
 protected:
  LiveReloadTest() {
    Quadrasheet::Initalize();
    for (const AllTables::Entry& table : AllTables::List())
      if (std::string(table.tableSet) == "DatabaseCard" ||
          std::string(table.tableSet) == "DatabaseAttributeStoneBattle")
        table.load(true);
    web = QuadraWebRequest::Instance();
    Quadrasheet::SetRequester(web);
  }
  // Call this after sending a request and before stepping a frame: it waits for one more finished
  // request than the count at the call. The client is a shared instance whose count is not reset
  // here, so the target is relative: with 4 finished, it waits for 5. The short sleep gives the
  // service real time to answer between frames.
  bool StepUntilFinished() {
    size_t target = web->finishedCount + 1;
    return harness.StepUntil([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return web->finishedCount >= target;
    });
  }
  // Replaces one cell of the served CardData sheet.
  void EditServedCardData(const std::string& from, const std::string& to) {
    // Only the first match in the file is replaced, so the text to find has to be specific enough.
    // A failed assertion here ends this helper but not the test that called it.
    std::filesystem::path csv = workbooks / "DatabaseCard" / "CardData.csv";
    std::string text = sheetstest::ReadFile(csv);
    size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos);
    sheetstest::WriteFile(csv, text.replace(at, from.size(), to));
  }
  QuadraWebRequest* web = nullptr;
};

TEST_F(LiveReloadTest, ReplacesTheGamesRowsOnceTheWholeSheetIsRead) {
  ASSERT_GT(CardData::CardDataList.size(), 2u);
  const Map* mapObject = &CardData::CardDataMap;
  size_t count = CardData::CardDataList.size();
  std::string oldImage = CardData::CardDataMap.at(1)->character_img_name;
  // The comma ties the match to the end of the cell, so a name ending in _1 is not found inside
  // one ending in _10.
  EditServedCardData(oldImage + ",", "reloaded_1,");

  Rows given;
  int calls = 0;
  CardData::LoadFromGoogle(
      [&](Rows& rows, Map& map) {
        ++calls;
        // This copies the shared pointers, not the rows, so the later comparison with CardDataList
        // checks identity rather than equal contents.
        given = rows;
        // A map as large as the list means that each row got a key of its own.
        EXPECT_EQ(map.size(), rows.size());
      },
      true);
  // Until the reply is in, the game keeps reading the old rows.
  EXPECT_EQ(CardData::CardDataMap.at(1)->character_img_name, oldImage);
  ASSERT_TRUE(StepUntilFinished());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(&CardData::CardDataMap, mapObject);
  EXPECT_EQ(CardData::CardDataList.size(), count);
  EXPECT_EQ(CardData::CardDataMap.at(1)->character_img_name, "reloaded_1");
  EXPECT_EQ(given, CardData::CardDataList);  // the same row objects
  EXPECT_TRUE(CardData::isLoaded);
  ExpectNoSecretsWritten();
}

TEST_F(LiveReloadTest, WithoutUpdateOnlyTheCallbackGetsTheRows) {
  // Comparing lists of shared pointers compares addresses, so equality at the end proves that not
  // a single row object was exchanged, even for one with the same contents.
  Rows before = CardData::CardDataList;
  EditServedCardData(CardData::CardDataMap.at(1)->character_img_name + ",", "elsewhere,");
  Rows given;
  CardData::LoadFromGoogle([&](Rows& rows, Map&) { given = rows; });
  ASSERT_TRUE(StepUntilFinished());
  EXPECT_EQ(given.at(0)->character_img_name, "elsewhere");
  EXPECT_EQ(CardData::CardDataList, before);
}

// Each case breaks the reply in another way and expects the same result: no callback, the old row
// objects in both list and map, and a log line naming the cause.
TEST_F(LiveReloadTest, AFailedOrAbsentReplyLeavesTheTableAsItWas) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    const char* log;
  };
  // The wrong password has to stay the last case. The loop does not put the right one back, so a
  // case after it would be refused before showing its own failure.
  std::vector<Case> cases = {
      {"HTTP 500", [&] { service->SetFault({F::Status, 0, 500, 1}); }, "getTable: HTTP 500"},
      {"empty body", [&] { service->SetFault({F::Empty, 0, 500, 1}); }, "sent no reply"},
      {"not JSON", [&] { service->SetFault({F::NotJson, 0, 500, 1}); }, "not a JSON object"},
      {"dropped", [&] { service->SetFault({F::Drop, 0, 500, 1}); }, "getTable: no reply"},
      {"wrong password",
       [&] {
         ::setenv("KINGDOMS_SHEETS_PASSWORD", "not it", 1);
         // The reset follows the changed variable, as in the fixture's constructor, and the
         // address is then set again so that the request still goes to the test's service.
         Tabrel::QX::QXSetting::Reset();
         Tabrel::QX::QXSetting::SetScriptURL(service->address());
       },
       "refused the password"},
  };
  for (const Case& c : cases) {
    harness.ClearLog();
    c.arrange();
    Rows before = CardData::CardDataList;
    Map beforeMap = CardData::CardDataMap;
    bool called = false;
    CardData::LoadFromGoogle([&](Rows&, Map&) { called = true; }, true);
    ASSERT_TRUE(StepUntilFinished()) << c.what;
    EXPECT_FALSE(called) << c.what;
    EXPECT_EQ(CardData::CardDataList, before) << c.what;
    EXPECT_EQ(CardData::CardDataMap, beforeMap) << c.what;
    EXPECT_TRUE(harness.LogContains(c.log)) << c.what;
  }
}

TEST_F(LiveReloadTest, ABadCellOrARepeatedKeyLeavesTheTableAsItWas) {
  struct Case {
    std::string from;
    std::string to;
    const char* log;
  };
  std::string csv = sheetstest::ReadFile(workbooks / "DatabaseCard" / "CardData.csv");
  // The second case turns the key of row 2 into 1, which row 1 already has. The newline in front
  // ties the match to the start of a line, so a cell inside a row that happens to read 2 is left
  // alone.
  const Case cases[] = {
      {"skill_idx:int", "skill_idx:List<int>", "the field cannot hold"},
      {"\n2,", "\n1,", "is already used by an earlier row"},
      {"idx:int", "idx", "has no \":\""},
  };
  for (const Case& c : cases) {
    // The original sheet is put back before each edit; otherwise the broken header of the first
    // case would still be there in the second and hide the repeated key.
    sheetstest::WriteFile(workbooks / "DatabaseCard" / "CardData.csv", csv);
    EditServedCardData(c.from, c.to);
    harness.ClearLog();
    Rows before = CardData::CardDataList;
    bool called = false;
    CardData::LoadFromGoogle([&](Rows&, Map&) { called = true; }, true);
    ASSERT_TRUE(StepUntilFinished()) << c.log;
    EXPECT_FALSE(called) << c.log;
    EXPECT_EQ(CardData::CardDataList, before) << c.log;
    EXPECT_TRUE(harness.LogContains(c.log)) << c.log;
    EXPECT_FALSE(Tabrel::QX::TableLoadErrors::Any()) << "a reload is not a start-up load";
  }
}

TEST_F(LiveReloadTest, ADroppedRequestLeavesItsTableAlone) {
  Rows before = CardData::CardDataList;
  bool first = false;
  bool second = false;
  // No frame is stepped between the two calls, so the first request is still open when the second
  // is made. The second is dropped, not queued, which is why waiting for a single finished request
  // is enough and its callback stays unused.
  DatabaseAttributeStoneBattle::BattleData::LoadFromGoogle([&](auto&, auto&) { first = true; },
                                                          true);
  CardData::LoadFromGoogle([&](Rows&, Map&) { second = true; }, true);
  EXPECT_TRUE(harness.LogContains("already requested! wait response!"));
  EXPECT_EQ(CardData::CardDataList, before);
  ASSERT_TRUE(StepUntilFinished());
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  EXPECT_EQ(CardData::CardDataList, before);
}

TEST_F(LiveReloadTest, TheTextKeyedTableReloadsByItsKey) {
  using DatabaseAttributeStoneBattle::BattleData;
  size_t rows = BattleData::BattleDataList.size();
  std::map<std::string, std::shared_ptr<BattleData>> given;
  BattleData::LoadFromGoogle([&](auto&, auto& map) { given = map; }, true);
  ASSERT_TRUE(StepUntilFinished());
  EXPECT_EQ(given.size(), rows);
  // Map equality compares text keys and row pointers, so the table must hold the very rows the
  // callback was given.
  EXPECT_EQ(BattleData::BattleDataMap, given);
}

TEST_F(LiveReloadTest, TheFacadeReachesTheSameReloadAndRefusesAnEmptyCallback) {
  // The lambda keeps the comma between the template arguments out of the macro, which would
  // otherwise take it as a separator between its own arguments.
  auto load = [] { Quadrasheet::LoadFromGoogle<int, CardData>(nullptr); };
  EXPECT_THROW(load(), std::invalid_argument);
  size_t rows = 0;
  Quadrasheet::LoadFromGoogle<int, CardData>([&](Rows& list, Map&) { rows = list.size(); });
  ASSERT_TRUE(StepUntilFinished());
  EXPECT_EQ(rows, CardData::CardDataList.size());
  // The tooling's registry reaches it by the sheet's name.
  const SheetTables::Entry* entry = SheetTables::Find("CardData");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(std::string(entry->spreadSheetID), WorkbookId("DatabaseCard"));
  // The optional stays empty if the callback does not run, which tells that apart from a reload of
  // zero rows.
  std::optional<size_t> reloaded;
  entry->reload([&](size_t n) { reloaded = n; });
  ASSERT_TRUE(StepUntilFinished());
  EXPECT_EQ(reloaded, CardData::CardDataList.size());
}

TEST_F(LiveReloadTest, LoadingByTableSetLoadsThatSetOnly) {
  // Loading everything and then unloading it gives a known start with no table loaded, so a flag
  // that is up afterwards comes from the call under test.
  for (const AllTables::Entry& table : AllTables::List()) table.load(true);
  test::UnloadAllTables();
  Quadrasheet::LoadByNamespaceContains("DatabaseCard");
  // The check works in both directions: tables of the named set must be loaded, and tables of
  // other sets must not be, even if their set's name resembles it.
  for (const AllTables::Entry& table : AllTables::List())
    EXPECT_EQ(table.isLoaded(), std::string(table.tableSet) == "DatabaseCard") << table.sheetName;
  Quadrasheet::LoadAllData();
  for (const AllTables::Entry& table : AllTables::List())
    EXPECT_TRUE(table.isLoaded()) << table.sheetName;
}

TEST_F(LiveReloadTest, WithoutASheetClientNothingIsSentOrChanged) {
  // This takes back the client that the fixture's constructor installed.
  Quadrasheet::SetRequester(nullptr);
  Rows before = CardData::CardDataList;
  bool called = false;
  CardData::LoadFromGoogle([&](Rows&, Map&) { called = true; }, true);
  // A few frames pass so that a request or callback that was merely delayed would show up in the
  // checks below.
  harness.Step(3);
  EXPECT_FALSE(called);
  EXPECT_EQ(CardData::CardDataList, before);
  EXPECT_TRUE(harness.LogContains("DatabaseCard.CardData: no sheet client is running"));
  EXPECT_TRUE(service->seen().empty());
}

}  // namespace
