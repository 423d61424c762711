/*
 * Checks how a row class is filled from its sheet in a table-set JSON file, and what is left
 * behind when that fails. Load puts the rows into a static list and map, sets isLoaded and records
 * any failure in TableLoadErrors, while TableSetCache lets tables of one set share a single parse.
 * Since that state is static, tests use Load(true) to replace rows already loaded. They clear the
 * cache when a changed file has to be read again.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/CountingReader.h"
#include "data/Quadrasheet.h"
#include "data/TableTest.h"
#include "data/TypeMap.h"

namespace {

using DatabaseTest::KeyedData;
using DatabaseTest::UnitData;
using Tabrel::QX::TableLoadErrors;

// The helpers read the static UnitData tables directly, so they show the result of whichever load
// came last.
class RowTableTest : public test::TableTest {
 protected:
  // Keys in the order the rows were loaded, with repeated keys kept.
  std::vector<int> ListKeys() const {
    std::vector<int> keys;
    for (const auto& row : UnitData::UnitDataList) keys.push_back(row->idx);
    return keys;
  }
  // Keys in ascending order and each only once, because a std::map yields them that way. A
  // repeated or unsorted key therefore shows only in ListKeys.
  std::vector<int> MapKeys() const {
    std::vector<int> keys;
    for (const auto& [key, row] : UnitData::UnitDataMap) keys.push_back(key);
    return keys;
  }
  // Counts lines that equal the text completely; a line that merely contains it does not count.
  int CountLines(const std::string& text) const {
    int n = 0;
    for (const auto& line : harness.log())
      if (line.text == text) ++n;
    return n;
  }
};

TEST_F(RowTableTest, LoadsEveryRowInFileOrderWithTheMapSharingTheRows) {
  UnitData::Load();
  ASSERT_TRUE(UnitData::isLoaded);
  EXPECT_EQ(ListKeys(), (std::vector<int>{1, 2, 3}));
  // Compares the pointers, so the map must hold the very row of the list and not an equal copy.
  for (const auto& row : UnitData::UnitDataList) EXPECT_EQ(UnitData::UnitDataMap.at(row->idx), row);
  const UnitData& knight = *UnitData::UnitDataMap.at(2);
  EXPECT_EQ(knight.name, "Knight");
  EXPECT_EQ(knight.title, "Sword");
  EXPECT_TRUE(knight.attack.empty());
  EXPECT_FLOAT_EQ(knight.rate, 1.0f);
  EXPECT_FALSE(knight.reward.has_value());
  // An empty optional never equals a value, so this also proves that the reward is present.
  EXPECT_EQ(UnitData::UnitDataMap.at(3)->reward, InventoryItemInfo(102, 7));
  EXPECT_FALSE(TableLoadErrors::Any());
}

TEST_F(RowTableTest, TextKeysWork) {
  KeyedData::Load();
  ASSERT_TRUE(KeyedData::isLoaded);
  EXPECT_FLOAT_EQ(KeyedData::KeyedDataMap.at("baseHP")->value, 1000.0f);
  // The list keeps file order: "battleTime" is first in it, although "baseHP" sorts before it in
  // the map.
  EXPECT_EQ(KeyedData::KeyedDataList.front()->key, "battleTime");
}

// Exactly one line after two loads shows that the first load does not log it. The unchanged sizes
// show that the second adds nothing.
TEST_F(RowTableTest, SecondLoadLogsAlreadyLoadedOnceAndKeepsOneCopy) {
  const std::string line =
      "UnitData is already loaded! if you want reload then, forceReload parameter set true";
  UnitData::Load();
  UnitData::Load();
  EXPECT_EQ(CountLines(line), 1);
  EXPECT_EQ(UnitData::UnitDataList.size(), 3u);
  EXPECT_EQ(UnitData::UnitDataMap.size(), 3u);
}

// The addresses must not change, so code that keeps a reference to the map or list sees the new
// rows after a reload.
TEST_F(RowTableTest, ForceReloadRefillsTheSameMapAndList) {
  UnitData::Load();
  const auto* map = &UnitData::UnitDataMap;
  const auto* list = &UnitData::UnitDataList;
  InstallOverride("overrides/DatabaseTest.json", "DatabaseTest");
  // Without this the reload could be served from the parse of the first load and never see the
  // override.
  Tabrel::QX::TableSetCache::Clear();
  UnitData::Load(true);
  ASSERT_TRUE(UnitData::isLoaded);
  EXPECT_EQ(ListKeys(), (std::vector<int>{7}));
  EXPECT_EQ(MapKeys(), (std::vector<int>{7}));
  EXPECT_EQ(&UnitData::UnitDataMap, map);
  EXPECT_EQ(&UnitData::UnitDataList, list);
}

// A forced reload empties the table even when no file is found, and the table still counts as
// loaded. A first load without a file, as in MissingTableSetIsQuiet, leaves isLoaded false.
TEST_F(RowTableTest, ForceReloadOfAVanishedFileLeavesItEmptyButLoaded) {
  UnitData::Load();
  UseCase("nowhere");
  UnitData::Load(true);
  EXPECT_TRUE(UnitData::isLoaded);
  EXPECT_TRUE(UnitData::UnitDataList.empty());
  EXPECT_TRUE(UnitData::UnitDataMap.empty());
  EXPECT_FALSE(TableLoadErrors::Any());
}

TEST_F(RowTableTest, MissingTableSetIsQuiet) {
  DatabaseMissing::GhostData::Load();
  EXPECT_FALSE(DatabaseMissing::GhostData::isLoaded);
  EXPECT_TRUE(DatabaseMissing::GhostData::GhostDataList.empty());
  EXPECT_FALSE(TableLoadErrors::Any());
  EXPECT_EQ(harness.CountLog(engine::LogLevel::Error), 0);
  EXPECT_EQ(harness.CountLog(engine::LogLevel::Warning), 0);
}

// An override replaces the whole file and is not merged: the built-in units 1 to 3 are gone and
// only 7 remains. Other table sets keep their built-in data.
TEST_F(RowTableTest, OverrideFileWinsForItsWholeTableSetOnly) {
  InstallOverride("overrides/DatabaseTest.json", "DatabaseTest");
  UnitData::Load();
  KeyedData::Load();
  DatabaseSample::SampleData::Load();
  EXPECT_EQ(ListKeys(), (std::vector<int>{7}));
  EXPECT_EQ(UnitData::UnitDataMap.at(7)->name, "Override");
  EXPECT_EQ(KeyedData::KeyedDataList.size(), 2u);
  EXPECT_EQ(DatabaseSample::SampleData::SampleDataList.size(), 3u);  // still built in
  std::filesystem::path file = harness.dataDir() / "QXS" / "QXS.Data" / "DatabaseTest.json";
  EXPECT_EQ(CountLines("load from " + file.string()), 1);  // read once for both tables
}

// The folder appears as a side effect of looking for an override, even when there is none.
TEST_F(RowTableTest, LookUpCreatesTheOverrideFolder) {
  UnitData::Load();
  EXPECT_TRUE(std::filesystem::is_directory(harness.dataDir() / "QXS" / "QXS.Data"));
}

using test::CountingReader;

// Counts reads per table set. GhostData is loaded twice but its missing set is read once, so the
// cache remembers a failed look-up too.
TEST_F(RowTableTest, EachTableSetIsReadAndParsedOncePerLoadPass) {
  auto reader = std::make_shared<CountingReader>();
  Tabrel::QX::QuadraCore::Init(reader);
  UnitData::Load();
  KeyedData::Load();
  DatabaseSample::SampleData::Load();
  DatabaseMissing::GhostData::Load();
  DatabaseMissing::GhostData::Load();
  EXPECT_EQ(reader->reads,
            (std::map<std::string, int>{
                {"DatabaseMissing", 1}, {"DatabaseSample", 1}, {"DatabaseTest", 1}}));
  EXPECT_EQ(UnitData::UnitDataList.size(), 3u);
  EXPECT_EQ(KeyedData::KeyedDataList.size(), 2u);

  Tabrel::QX::TableSetCache::Clear();  // the next pass reads again
  UnitData::Load(true);
  KeyedData::Load(true);
  // Two passes give two reads, although two tables were loaded from the set in each pass.
  EXPECT_EQ(reader->reads["DatabaseTest"], 2);
  EXPECT_EQ(UnitData::UnitDataList.size(), 3u);
}

TEST_F(RowTableTest, QuadrasheetLoadsThroughTheRowClass) {
  // A type without a Load function must be accepted and skipped, so this part is also a check that
  // the template compiles.
  struct NoLoad {};
  Tabrel::QX::Quadrasheet::Load<NoLoad>();  // nothing to do
  Tabrel::QX::Quadrasheet::Load<UnitData>();
  EXPECT_TRUE(Tabrel::QX::Quadrasheet::Init);
  EXPECT_TRUE(UnitData::isLoaded);
}

// Loads that succeed although the file differs from the class.
struct LoadCase {
  // Serves as both the fixture case to use and the trace label.
  const char* name;
  std::vector<int> keys;
};

TEST_F(RowTableTest, SheetShapesThatLoad) {
  for (const LoadCase& c :
       {LoadCase{"empty_sheet", {}}, LoadCase{"zero_cells", {}},
        LoadCase{"fewer_columns", {1, 2, 3}}, LoadCase{"swapped_columns", {1, 2, 3}},
        LoadCase{"renamed_columns", {1, 2, 3}}, LoadCase{"header_blanks", {1, 2, 3}}}) {
    SCOPED_TRACE(c.name);
    UseCase(c.name);
    // Forced, because the case before has already loaded the table. The cases with no keys also
    // prove that older rows are removed.
    UnitData::Load(true);
    EXPECT_TRUE(UnitData::isLoaded);
    EXPECT_EQ(ListKeys(), c.keys);
    EXPECT_FALSE(TableLoadErrors::Any());
  }
}

TEST_F(RowTableTest, ColumnsFillFieldsByPositionNotByName) {
  UseCase("swapped_columns");
  UnitData::Load();
  // The two columns are swapped in the file, so the text meant as title lands in name: fields are
  // filled in the order the class declares them.
  EXPECT_EQ(UnitData::UnitDataMap.at(1)->name, "Bow");
  EXPECT_EQ(UnitData::UnitDataMap.at(1)->title, "Archer");

  UseCase("renamed_columns");
  UnitData::Load(true);
  EXPECT_EQ(UnitData::UnitDataMap.at(1)->name, "Archer");
  EXPECT_EQ(UnitData::UnitDataMap.at(1)->attack, (std::vector<int>{1, 2}));
  EXPECT_EQ(UnitData::UnitDataMap.at(1)->reward, InventoryItemInfo(101, 5));

  UseCase("header_blanks");  // "  idx:int", "name  :  string", "title : string : note"
  UnitData::Load(true);
  EXPECT_EQ(UnitData::UnitDataMap.at(3)->title, "Staff");
  EXPECT_FLOAT_EQ(UnitData::UnitDataMap.at(3)->rate, 2.25f);

  UseCase("fewer_columns");
  UnitData::Load(true);
  // A field without a column keeps its empty default and is not an error.
  EXPECT_FALSE(UnitData::UnitDataMap.at(1)->reward.has_value());
}

// Loads that fail: one error, naming file, sheet, column and row.
struct FailCase {
  const char* name;
  const char* message;  // exact, or the start of it when prefix is set
  bool prefix;
  // Keys of the rows completed before the failure; they stay in the map.
  std::vector<int> keptKeys;
  // Columns and rows count from 1, and 0 means that the error is not tied to one.
  int column;
  int row;
  // The complete cell, even where the message quotes only the bad part: "[1,12abc]" here against
  // "12abc" there.
  const char* text;
  // The list's keys where they differ from the map's: a row with a taken key
  // joins the list before the load ends.
  std::vector<int> listKeys = {};
};

TEST_F(RowTableTest, FailuresReportOneClearErrorAndKeepTheRowsBefore) {
  // The kept keys follow from where the load stops. A bad cell in row 3 leaves rows 1 and 2, while
  // a fault found in a header or in row 1 leaves none.
  const FailCase cases[] = {
      {"not_json",
       "DatabaseTest.json, sheet UnitData: the file is not valid JSON: ",
       true,
       {},
       0,
       0,
       ""},
      {"no_table_result",
       "DatabaseTest.json, sheet UnitData: the file has no \"tableResult\" object",
       false,
       {},
       0,
       0,
       ""},
      {"no_sheet",
       "DatabaseTest.json, sheet UnitData: the file has no sheet \"UnitData\"",
       false,
       {},
       0,
       0,
       ""},
      {"header_no_colon",
       "DatabaseTest.json, sheet UnitData, column 2 \"name string\": the header has no \":\" "
       "between the name and the type",
       false,
       {},
       2,
       0,
       ""},
      {"short_column",
       "DatabaseTest.json, sheet UnitData, column 2 \"name : string\", row 3: the column has only "
       "2 cells",
       false,
       {1, 2},
       2,
       3,
       ""},
      {"bad_cell",
       "DatabaseTest.json, sheet UnitData, column 4 \"attack : list<int>\", row 3: \"12abc\" is "
       "not "
       "an integer",
       false,
       {1, 2},
       4,
       3,
       "[1,12abc]"},
      {"surplus_column",
       "DatabaseTest.json, sheet UnitData, column 7 \"extra : int\", row 1: the row class has only "
       "6 fields",
       false,
       {},
       7,
       1,
       "1"},
      {"duplicate_key",
       "DatabaseTest.json, sheet UnitData, column 1 \"idx : int\", row 3: the key \"1\" is already "
       "used by an earlier row",
       false,
       {1, 2},
       1,
       3,
       "1",
       {1, 2, 1}},
      {"unknown_type",
       "DatabaseTest.json, sheet UnitData, column 5 \"rate : INT\", row 1: the type \"INT\" is not "
       "known",
       false,
       {},
       5,
       1,
       "0.5"},
      {"wrong_field_type",
       "DatabaseTest.json, sheet UnitData, column 4 \"attack : list<float>\", row 1: the field "
       "cannot hold a list<float> value",
       false,
       {},
       4,
       1,
       "[1,2]"},
  };
  for (const FailCase& c : cases) {
    SCOPED_TRACE(c.name);
    UnitData::isLoaded = true;  // a failed reload must not leave it marked loaded
    // Errors and log lines pile up, so both are cleared for each case; otherwise the checks for
    // exactly one would fail from the second case on.
    TableLoadErrors::Clear();
    harness.ClearLog();
    UseCase(c.name);
    UnitData::Load(true);
    EXPECT_FALSE(UnitData::isLoaded);
    // An empty listKeys means that list and map agree. Only duplicate_key sets it.
    EXPECT_EQ(ListKeys(), c.listKeys.empty() ? c.keptKeys : c.listKeys);
    EXPECT_EQ(MapKeys(), c.keptKeys);
    ASSERT_EQ(TableLoadErrors::All().size(), 1u);
    const Tabrel::QX::TableLoadError& error = TableLoadErrors::All().front();
    // For invalid JSON the message goes on with details from the parser, so only its start is
    // compared. A search limited to position 0 is a starts-with test.
    if (c.prefix)
      EXPECT_EQ(error.message.rfind(c.message, 0), 0u) << error.message;
    else
      EXPECT_EQ(error.message, c.message);
    EXPECT_EQ(error.tableSet, "DatabaseTest");
    EXPECT_EQ(error.file, "DatabaseTest.json");
    EXPECT_EQ(error.sheet, "UnitData");
    EXPECT_EQ(error.column, c.column);
    EXPECT_EQ(error.row, c.row);
    EXPECT_EQ(error.text, c.text);
    ASSERT_EQ(harness.CountLog(engine::LogLevel::Error), 1);
    EXPECT_TRUE(harness.LogContains(error.message));
  }
}

// The list ends up with three rows and the map with two, since the first row keeps key 1.
TEST_F(RowTableTest, ARowWithATakenKeyJoinsTheListWhileTheMapKeepsTheFirst) {
  UseCase("duplicate_key");  // keys 1, 2, 1
  UnitData::Load();
  EXPECT_FALSE(UnitData::isLoaded);
  ASSERT_EQ(UnitData::UnitDataList.size(), 3u);
  EXPECT_EQ(UnitData::UnitDataList[2]->name, "Monk");
  EXPECT_EQ(UnitData::UnitDataMap.size(), 2u);
  EXPECT_EQ(UnitData::UnitDataMap.at(1), UnitData::UnitDataList[0]);
  EXPECT_EQ(UnitData::UnitDataMap.at(1)->name, "Archer");
}

// Rows are made in blocks of many rows: a table longer than a block, with keys rising, falling
// and repeated, loads every row, and a row a caller holds outlives the table's reload.
TEST_F(RowTableTest, ManyRowsInAnyKeyOrderAndAHeldRowOutlivesAReload) {
  std::vector<int> keys;
  for (int i = 1; i <= 300; ++i) keys.push_back(i * 2);      // rising
  // Gives 599, 597 and so on down to 1. Key 7 comes from i = 4, the 297th of these rows, and so is
  // row 597 after the 300 even keys.
  for (int i = 300; i >= 1; --i) keys.push_back(i * 2 - 1);  // falling, between the others
  keys.push_back(7);                                         // taken by row 597
  std::string idx, name;
  for (size_t i = 0; i < keys.size(); ++i) {
    idx += (i ? "," : "") + ("\"" + std::to_string(keys[i]) + "\"");
    name += (i ? "," : "") + ("\"unit" + std::to_string(keys[i]) + "\"");
  }
  std::filesystem::path folder = harness.dataDir() / "QXS" / "QXS.Data";
  std::filesystem::create_directories(folder);
  // Writes only two of the class's columns, which is allowed; the remaining fields keep their
  // defaults.
  ASSERT_TRUE(engine::Files::WriteTextAtomic(
      folder / "DatabaseTest.json", "{\"tableResult\":{\"UnitData\":{\"idx : int\":[" + idx +
                                        "],\"name : string\":[" + name + "]}}}"));
  UnitData::Load();
  EXPECT_FALSE(UnitData::isLoaded);  // the repeated key
  ASSERT_EQ(TableLoadErrors::All().size(), 1u);
  EXPECT_NE(TableLoadErrors::All().front().message.find(", row 601: the key \"7\" is already used"),
            std::string::npos)
      << TableLoadErrors::All().front().message;
  ASSERT_EQ(UnitData::UnitDataList.size(), keys.size());
  // 601 rows but 600 different keys, as the last row repeats 7.
  ASSERT_EQ(UnitData::UnitDataMap.size(), 600u);
  for (size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(UnitData::UnitDataList[i]->idx, keys[i]);
    EXPECT_EQ(UnitData::UnitDataList[i]->name, "unit" + std::to_string(keys[i]));
  }
  // Counts up from 1 to show that the map is sorted and has no gap, whatever order the rows came
  // in.
  int expected = 1;
  for (const auto& [key, row] : UnitData::UnitDataMap) {
    EXPECT_EQ(key, expected++);
    EXPECT_EQ(row->idx, key);
  }
  // Row 597 has index 596, and the map still points to it and not to the last row.
  EXPECT_EQ(UnitData::UnitDataMap.at(7), UnitData::UnitDataList[596]);
  // A second owner of the row. After the reload has emptied the table, this pointer alone must
  // keep the row readable.
  std::shared_ptr<UnitData> held = UnitData::UnitDataMap.at(451);
  // The override has to go as well as the built-in file, or the reload would find it and fill the
  // table again.
  std::filesystem::remove(folder / "DatabaseTest.json");
  Tabrel::QX::TableSetCache::Clear();
  UseCase("nowhere");
  UnitData::Load(true);
  EXPECT_TRUE(UnitData::UnitDataList.empty());
  EXPECT_EQ(held->idx, 451);
  EXPECT_EQ(held->name, "unit451");
}

TEST_F(RowTableTest, AnOverrideNestedTooDeepIsOneErrorNotACrash) {
  // Deep enough to overflow a recursive reader, with one more key after it.
  std::filesystem::path folder = harness.dataDir() / "QXS" / "QXS.Data";
  std::filesystem::create_directories(folder);
  // 50000 open brackets followed by 50000 closing ones, far beyond the 64 levels named in the
  // expected message.
  std::string nested = std::string(50000, '[') + std::string(50000, ']');
  ASSERT_TRUE(engine::Files::WriteTextAtomic(
      folder / "DatabaseTest.json", "{\"tableResult\":{\"UnitData\":" + nested + ",\"x\":1}}"));
  UnitData::Load();
  EXPECT_FALSE(UnitData::isLoaded);
  ASSERT_EQ(TableLoadErrors::All().size(), 1u);
  const std::string& message = TableLoadErrors::All().front().message;
  EXPECT_EQ(message, (folder / "DatabaseTest.json").string() +
                         ", sheet UnitData: the file is not valid JSON: nested deeper than 64 levels");
  KeyedData::Load();  // the same file: refused again, nothing else is hurt
  EXPECT_FALSE(KeyedData::isLoaded);
  // Another table set is read from its own file and loads normally.
  DatabaseSample::SampleData::Load();
  EXPECT_TRUE(DatabaseSample::SampleData::isLoaded);
}

TEST_F(RowTableTest, AFailedTableDoesNotStopTheOthers) {
  UseCase("bad_cell");
  UnitData::Load();
  DatabaseSample::SampleData::Load();  // not in this folder: quiet
  EXPECT_FALSE(UnitData::isLoaded);
  engine::Files::SetResourcesPath(test::DataFixtures());
  // The cache still holds the failed folder's results, including that DatabaseSample was not found
  // there.
  Tabrel::QX::TableSetCache::Clear();
  KeyedData::Load();
  DatabaseSample::SampleData::Load();
  EXPECT_TRUE(KeyedData::isLoaded);
  EXPECT_TRUE(DatabaseSample::SampleData::isLoaded);
  // UnitData is not loaded again, so its one error stays, and the later successful loads do not
  // remove it.
  EXPECT_EQ(TableLoadErrors::All().size(), 1u);
}

TEST_F(RowTableTest, ErrorsInAnOverrideFileNameThatFile) {
  std::filesystem::path folder = harness.dataDir() / "QXS" / "QXS.Data";
  InstallOverride("cases/bad_cell/QXS.Data/DatabaseTest.json", "DatabaseTest");
  UnitData::Load();
  ASSERT_TRUE(TableLoadErrors::Any());
  // An override is named by its full path, a built-in file only by its file name, so the error
  // shows which of the two to correct.
  EXPECT_EQ(TableLoadErrors::All().front().file, (folder / "DatabaseTest.json").string());
  EXPECT_EQ(TableLoadErrors::All().front().message.rfind(
                (folder / "DatabaseTest.json").string() + ", sheet UnitData, column 4", 0),
            0u);
}

}  // namespace

namespace {

TEST_F(RowTableTest, EnumerationColumnsReadThroughTheRegisteredEnumeration) {
  Tabrel::QX::EnumType rank;
  rank.EnumName = "E_TestRank";
  rank.members = {{"one", 1}, {"two", 2}};
  // The result is ignored, so the test does not fail when the name has been registered before. The
  // second call must then be refused either way.
  Tabrel::QX::TypeMap::RegisterEnum(rank);
  EXPECT_FALSE(Tabrel::QX::TypeMap::RegisterEnum(rank));  // a name only once
  UseCase("enum_column");
  UnitData::Load();
  EXPECT_TRUE(UnitData::isLoaded);
  EXPECT_EQ(ListKeys(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(UnitData::UnitDataMap.at(2)->name, "Knight");
  EXPECT_FALSE(TableLoadErrors::Any());
}

}  // namespace
