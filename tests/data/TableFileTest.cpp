#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/TableTest.h"

namespace {

using DatabaseTest::KeyedData;
using DatabaseTest::UnitData;
using Tabrel::QX::TableLoadErrors;

// Table-set files written as text into the override folder: what the file
// reader makes of their JSON, and how a hostile file fails.
class TableFileTest : public test::TableTest {
 protected:
  std::filesystem::path Override(const std::string& text) {
    std::filesystem::path folder = harness.dataDir() / "QXS" / "QXS.Data";
    std::filesystem::create_directories(folder);
    std::filesystem::path file = folder / "DatabaseTest.json";
    EXPECT_TRUE(engine::Files::WriteTextAtomic(file, text));
    Tabrel::QX::TableSetCache::Clear();
    return file;
  }
  std::vector<int> ListKeys() const {
    std::vector<int> keys;
    for (const auto& row : UnitData::UnitDataList) keys.push_back(row->idx);
    return keys;
  }
};

// A UnitData sheet whose columns are given.
std::string Sheet(const std::string& columns) {
  return "{\"tableResult\":{\"UnitData\":{" + columns + "}}}";
}

TEST_F(TableFileTest, CellTextsAreUnescapedAndKeepTheirBytes) {
  Override(Sheet(R"("idx : int": ["1", "2"],
                    "name : string": ["line\none \"q\" \\ \/ \u00e9 \ud83d\ude00", "기사"],
                    "title : string": ["", " blank "])"));
  UnitData::Load();
  ASSERT_TRUE(UnitData::isLoaded);
  EXPECT_EQ(UnitData::UnitDataMap.at(1)->name, "line\none \"q\" \\ / \xC3\xA9 \xF0\x9F\x98\x80");
  EXPECT_EQ(UnitData::UnitDataMap.at(2)->name, "기사");
  EXPECT_EQ(UnitData::UnitDataMap.at(1)->title, "");
  EXPECT_EQ(UnitData::UnitDataMap.at(2)->title, " blank ");
}

TEST_F(TableFileTest, ReadsLikeTheJsonReaderItReplaces) {
  // A byte order mark is skipped; a repeated key counts with its last value in
  // the place of its first, for columns, sheets and "tableResult" alike; the
  // other keys of the file are not read.
  Override("\xEF\xBB\xBF{\"instruction\": [1, {\"a\": null}], \"tableResult\": 5,"
           "\"tableResult\": {\"UnitData\": {\"gone : int\": [\"9\"]},"
           "\"UnitData\": {\"idx : int\": [\"1\", \"2\"], \"name : string\": [\"a\", \"b\"],"
           "\"idx : int\": [\"3\", \"4\"], \"title : string\": [\"x\", \"y\"]},"
           "\"KeyedData\": {\"key : string\": [\"k\"], \"value : float\": [\"2.5\"]}},"
           "\"result\": 0}");
  UnitData::Load();
  KeyedData::Load();
  ASSERT_TRUE(UnitData::isLoaded);
  EXPECT_EQ(ListKeys(), (std::vector<int>{3, 4}));
  EXPECT_EQ(UnitData::UnitDataMap.at(3)->name, "a");
  EXPECT_EQ(UnitData::UnitDataMap.at(4)->title, "y");
  ASSERT_TRUE(KeyedData::isLoaded);
  EXPECT_FLOAT_EQ(KeyedData::KeyedDataMap.at("k")->value, 2.5f);
  EXPECT_FALSE(TableLoadErrors::Any());
}

// Hostile or damaged files: one clear error naming the file and, where there
// is one, the column and row; the rows before stay.
struct HostileCase {
  const char* name;
  std::string text;
  const char* message;  // after "<file>, sheet UnitData"; the start of it when prefix is set
  bool prefix;
  std::vector<int> keptKeys;
};

TEST_F(TableFileTest, AHostileFileGivesOneErrorNamingFileAndRecord) {
  const HostileCase cases[] = {
      {"cell not a text", Sheet(R"("idx : int": ["1", 2, "3"])"),
       ", column 1 \"idx : int\", row 2: the cell is not a text", false, {1}},
      {"null cell", Sheet(R"("idx : int": ["1"], "name : string": [null])"),
       ", column 2 \"name : string\", row 1: the cell is not a text", false, {}},
      {"column not an array", Sheet(R"("idx : int": "1")"),
       ", column 1 \"idx : int\": the column is not an array of cells", false, {}},
      {"sheet not an object", "{\"tableResult\":{\"UnitData\":[[\"1\"]]}}",
       ": the sheet is not an object of columns", false, {}},
      {"tables not an object", "{\"tableResult\":[]}",
       ": the file has no \"tableResult\" object", false, {}},
      {"file not an object", "[{\"tableResult\":{}}]",
       ": the file has no \"tableResult\" object", false, {}},
      {"cut short", Sheet(R"("idx : int": ["1", "2"])").substr(0, 40),
       ": the file is not valid JSON: ", true, {}},
      {"trailing text", Sheet(R"("idx : int": ["1"])") + " {}",
       ": the file is not valid JSON: ", true, {}},
      {"bad atom elsewhere", "{\"result\": tru, " + Sheet(R"("idx : int": ["1"])").substr(1),
       ": the file is not valid JSON: ", true, {}},
      {"invalid UTF-8", Sheet("\"idx : int\": [\"1\"], \"name : string\": [\"\xC3\"]"),
       ": the file is not valid JSON: ", true, {}},
      {"empty file", "", ": the file is not valid JSON: ", true, {}},
      {"nested too deep",
       Sheet(R"("idx : int": ["1"], "deep : int": )" + std::string(70, '[') +
             std::string(70, ']')),
       ": the file is not valid JSON: nested deeper than 64 levels", false, {}},
  };
  for (const HostileCase& c : cases) {
    SCOPED_TRACE(c.name);
    TableLoadErrors::Clear();
    std::filesystem::path file = Override(c.text);
    UnitData::Load(true);
    EXPECT_FALSE(UnitData::isLoaded);
    EXPECT_EQ(ListKeys(), c.keptKeys);
    ASSERT_EQ(TableLoadErrors::All().size(), 1u);
    const Tabrel::QX::TableLoadError& error = TableLoadErrors::All().front();
    EXPECT_EQ(error.file, file.string());
    std::string expected = file.string() + ", sheet UnitData" + c.message;
    if (c.prefix)
      EXPECT_EQ(error.message.rfind(expected, 0), 0u) << error.message;
    else
      EXPECT_EQ(error.message, expected);
  }
}

}  // namespace
