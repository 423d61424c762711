/*
 * Checks the conversion of CSV sheets into JSON table files by running it on a throwaway source
 * tree. The fixture fills the tree with header-only sheets, which convert without error, so a test
 * overwrites just the sheet it is about. The headers come from the committed demo data, so the
 * tests depend on it being there. Refused input shows as a runtime_error, whose text BuildError
 * hands back for matching. The cell test needs no tree and calls the cell check directly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "Converter.h"
#include "WorkbookCheck.h"
#include "data/AllTables.h"

namespace {

namespace fs = std::filesystem;
using demodata::Converter;

// Makes the parent folders first, so a set's folder need not exist. The temporary stream closes at
// the end of its statement, so the file can be read back straight away.
void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string, not as an error.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The macro must not end in a slash: parent_path of "a/tests/" is "a/tests", not "a".
fs::path DemoSources() {
  return fs::path(KINGDOMS_TESTS_DIR).parent_path() / "tools" / "demo-data";
}

// The header line of a committed demo-data sheet.
std::string HeaderOf(const std::string& set, const std::string& sheet) {
  std::string text = ReadFile(DemoSources() / set / (sheet + ".csv"));
  // Without a newline, find gives npos and substr returns the whole text, so a sheet of one
  // unfinished line works too.
  return text.substr(0, text.find('\n'));
}

// A source tree holding every sheet with its header only, in a fresh temporary folder.
class ConverterTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "demodata-XXXXXX").string();
    // mkdtemp overwrites the six X in place, so it needs a writable buffer and not a literal.
    root = mkdtemp(pattern.data());
    for (const AllTables::Entry& t : AllTables::List()) {
      // HeaderOf cuts the line end off, so it is put back here.
      WriteFile(Csv(t.tableSet, t.sheetName), HeaderOf(t.tableSet, t.sheetName) + "\n");
    }
  }
  void TearDown() override { fs::remove_all(root); }

  fs::path Csv(const std::string& set, const std::string& sheet) const {
    return root / "src" / set / (sheet + ".csv");
  }
  // An empty string means the build succeeded. Exceptions of other types are not caught and fail
  // the test.
  std::string BuildError() const {
    try {
      Converter(root / "src").Build();
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return "";
  }

  fs::path root;
};

TEST_F(ConverterTest, WritesOneFileInTheTableSetFormatPerSet) {
  WriteFile(Csv("Database", "CommonData"),
            "idx:int,key:string,value:float\n10,slot1,1\n100,lastStageIdx,200\n");
  auto files = Converter(root / "src").Build();
  // The fixture makes one folder per table set and each gives one file, so a new set in AllTables
  // changes this number.
  ASSERT_EQ(files.size(), 13u);
  ASSERT_TRUE(files.count("Database.json"));
  const std::string& text = files["Database.json"];
  EXPECT_EQ(text.back(), '\n');

  // The ordered type keeps keys as they stand in the file; plain nlohmann::json would sort them
  // and hide a wrong order.
  auto file = nlohmann::ordered_json::parse(text);
  std::vector<std::string> keys;
  for (auto& [key, value] : file.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"instruction", "result", "TableTypes", "tableResult",
                                            "sheetIDList", "spreadSheetID", "spreadSheetName"}));
  EXPECT_EQ(file["spreadSheetName"], "Database");

  // Sheets in file-name order, columns in header order, every cell a string.
  std::vector<std::string> sheets;
  for (auto& [key, value] : file["tableResult"].items()) sheets.push_back(key);
  EXPECT_EQ(sheets, (std::vector<std::string>{"CommonData", "InventoryItemData", "StatusData",
                                              "StringData"}));
  auto common = file["tableResult"]["CommonData"];
  EXPECT_EQ(common.begin().key(), "idx:int");
  // A column is one array over the rows: "1" comes from the row of slot1 and "200" from that of
  // lastStageIdx.
  EXPECT_EQ(common["value:float"], (nlohmann::ordered_json{"1", "200"}));
  EXPECT_EQ(common["key:string"][1], "lastStageIdx");
  EXPECT_EQ(file["TableTypes"].size(), 4u);
}

TEST_F(ConverterTest, OutputIsTheSameEveryRun) {
  WriteFile(Csv("DatabaseCard", "CardLevelData"),
            "idx:int,grade:int,level:int,levelup_currency_amount:int\n1001,1,1,5\n1002,1,2,6\n");
  // Two separate converters are used, so nothing kept in one can make the results agree. Both file
  // names and texts are compared.
  EXPECT_EQ(Converter(root / "src").Build(), Converter(root / "src").Build());
}

TEST_F(ConverterTest, RowWithWrongCellCountNamesFileAndLine) {
  WriteFile(Csv("Database", "CommonData"),
            "idx:int,key:string,value:float\n10,a,1\n11,\"b,c\",2,3\n");
  std::string error = BuildError();
  EXPECT_NE(error.find("CommonData.csv:3: row has 4 cells, the header 3"), std::string::npos)
      << error;
}

TEST_F(ConverterTest, UnterminatedQuoteNamesFileAndLine) {
  WriteFile(Csv("Database", "CommonData"), "idx:int,key:string,value:float\n10,\"a,1\n");
  std::string error = BuildError();
  EXPECT_NE(error.find("CommonData.csv:2: unterminated quote"), std::string::npos) << error;
}

TEST_F(ConverterTest, RefusesSourcesThatWouldNotLoadWhole) {
  struct Case {
    std::string sheet;
    std::string text;
    std::string message;
  };
  // Each text breaks one rule: a column without a type, an unknown type, a number with a tail, a
  // key used twice, a key that is not whole. Only part of the message is matched.
  const Case cases[] = {
      {"CommonData", "idx:int,key,value:float\n", "has no \":\""},
      {"CommonData", "idx:int,key:strin,value:float\n10,a,1\n", "unknown type label \"strin\""},
      {"CommonData", "idx:int,key:string,value:float\n10,a,1.5x\n", "is not a number"},
      {"CommonData", "idx:int,key:string,value:float\n10,a,1\n10,b,2\n", "repeated key 10"},
      {"InventoryItemData", "idx:int,name_idx:int,type:int\n12abc,1,1\n",
       "\"12abc\" is not a whole number"},
  };
  for (const Case& c : cases) {
    fs::path csv = Csv("Database", c.sheet);
    // Kept so the header-only sheet can be put back after the case. A bad sheet left behind could
    // fail the next case with the wrong message, and would fail the last check below.
    std::string good = ReadFile(csv);
    WriteFile(csv, c.text);
    std::string error = BuildError();
    EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " gave: " << error;
    WriteFile(csv, good);
  }
  EXPECT_EQ(BuildError(), "");
}

TEST_F(ConverterTest, MissingSheetIsAnErrorAndANewSheetIsWritten) {
  // A sheet listed in AllTables may not be absent, while LeaderNotes, a sheet the fixture did not
  // make, is converted along with the rest.
  fs::remove(Csv("DatabaseUser", "LeaderData"));
  EXPECT_NE(BuildError().find("LeaderData.csv: missing sheet"), std::string::npos);

  WriteFile(Csv("DatabaseUser", "LeaderData"), HeaderOf("DatabaseUser", "LeaderData") + "\n");
  WriteFile(Csv("DatabaseUser", "LeaderNotes"), "idx:int,text:string\n1,a\n");
  auto files = Converter(root / "src").Build();
  auto user = nlohmann::ordered_json::parse(files["DatabaseUser.json"]);
  EXPECT_EQ(user["tableResult"]["LeaderNotes"]["text:string"], (nlohmann::ordered_json{"a"}));
}

TEST(ConverterCell, AcceptsWhatTheLoaderReadsWithoutLoss) {
  struct Case {
    const char* label;
    const char* cell;
    bool ok;
  };
  // 2147483648 is one more than an int holds, and an item count of 3000000000 is refused as well.
  // An empty cell passes for a string or a single item, but a list of strings needs at least "[]".
  // Case matters in "INT", though both "List<float>" and "list<float>" pass.
  const Case cases[] = {
      {"int", "42", true},
      {"int", " -7 ", true},
      {"int", "12abc", false},
      {"int", "", false},
      {"int", "2147483648", false},
      {"float", "0.25", true},
      {"float", "1e3", true},
      {"float", "1,5", false},
      {"string", "", true},
      {"List<int>", "[]", true},
      {"List<int>", "[1, 2]", true},
      {"List<int>", "[1,,2]", false},
      {"List<int>", "[ ]", false},
      {"List<int>", "1,2", false},
      {"list<float>", "[0.5,1]", true},
      {"list<float>", "[0.5,x]", false},
      {"List<string>", "[]", true},
      {"List<string>", "[a,b]", true},
      {"List<string>", "", false},
      {"InventoryItemInfo", "101:500", true},
      {"InventoryItemInfo", "", true},
      {"InventoryItemInfo", "101", false},
      {"InventoryItemInfo", "101:abc", false},
      {"InventoryItemInfo", "101:3000000000", false},
      {"List<InventoryItemInfo>", "[101:500,201:1]", true},
      {"List<InventoryItemInfo>", "[]", true},
      {"List<InventoryItemInfo>", "[101:5,,201:1]", false},
      {"List<float>", "[1]", true},  // the label the skill and stamp tables use
      {"INT", "1", false},
  };
  for (const Case& c : cases) {
    bool ok = true;
    try {
      // The check reports a bad cell only by throwing, so getting past this line means the cell
      // was accepted.
      sheets::WorkbookCheck::CheckCell(c.label, c.cell);
    } catch (const std::runtime_error&) {
      ok = false;
    }
    EXPECT_EQ(ok, c.ok) << c.label << " \"" << c.cell << "\"";
  }
}

TEST_F(ConverterTest, CheckNamesMissingAndChangedFiles) {
  auto files = Converter(root / "src").Build();
  fs::path out = root / "out";
  Converter::Write(files, out);
  // Files just written from the same build must not count as stale; without this the check below
  // could pass by naming everything.
  EXPECT_TRUE(Converter::FindStale(files, out).empty());
  EXPECT_EQ(ReadFile(out / "DatabaseCard.json"), files["DatabaseCard.json"]);

  // One file is changed and another removed; both are reported in the same list, by file name
  // alone.
  WriteFile(out / "DatabaseCard.json", "{}\n");
  fs::remove(out / "DatabaseUser.json");
  EXPECT_EQ(Converter::FindStale(files, out),
            (std::vector<std::string>{"DatabaseCard.json", "DatabaseUser.json"}));
}

}  // namespace
