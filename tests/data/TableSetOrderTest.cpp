// Table-set files with faults in several sets: the load reads and parses the files ahead on a
// few threads, yet reports the same errors and log lines, in the same order, as a load that
// reads each file on its first ask.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/AllTables.h"
#include "data/CountingReader.h"
#include "data/ManagerTest.h"

namespace {

namespace fs = std::filesystem;
using Tabrel::QX::TableLoadErrors;

struct LoadOutcome {
  bool complete = false;
  std::vector<std::string> errors;  // table set, sheet and the message
  std::vector<std::string> log;
};

class TableSetOrderTest : public test::ManagerTest {
 protected:
  TableSetOrderTest() {
    fs::path resources = harness.dataDir() / "resources";
    fs::copy(test::DataFixtures() / "allsets", resources, fs::copy_options::recursive);
    fs::path sets = resources / "QXS.Data";
    // A key used twice, a header without its type, a file cut short, a file
    // without tables, a missing file, and an override in the data folder without the sheets.
    Replace(sets / "DatabaseStage.json", "\"idx : int\": [\"1\", \"2\"]",
            "\"idx : int\": [\"1\", \"1\"]");
    Replace(sets / "DatabaseGacha.json", " : int\"", " int\"");
    std::string skill = Read(sets / "DatabaseSkill.json");
    Write(sets / "DatabaseSkill.json", skill.substr(0, skill.size() / 2));
    Write(sets / "DatabaseQuest.json", "{\"tableResult\": 5}");
    fs::remove(sets / "DatabaseTreasure.json");
    fs::path overrides = harness.dataDir() / "QXS" / "QXS.Data";
    fs::create_directories(overrides);
    Write(overrides / "DatabaseUser.json", "{\"tableResult\": {}}");
    engine::Files::SetResourcesPath(resources);
  }

  static std::string Read(const fs::path& file) {
    std::optional<std::string> text = engine::Files::ReadText(file);
    EXPECT_TRUE(text) << file;
    return text.value_or("");
  }
  static void Write(const fs::path& file, const std::string& text) {
    ASSERT_TRUE(engine::Files::WriteTextAtomic(file, text)) << file;
  }
  static void Replace(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = Read(file);
    size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    Write(file, text.replace(at, from.size(), to));
  }

  LoadOutcome Load() {
    harness.ClearLog();
    TableLoadErrors::Clear();
    LoadOutcome outcome;
    outcome.complete = TableDataManager::LoadAllTables(true);
    for (const auto& error : TableLoadErrors::All())
      outcome.errors.push_back(error.tableSet + " / " + error.sheet + " / " + error.message);
    for (const auto& line : harness.log()) outcome.log.push_back(line.text);
    return outcome;
  }
};

TEST_F(TableSetOrderTest, ErrorsAndLogLinesComeInTableOrderAsWhenEachFileIsReadOnFirstAsk) {
  auto counting = std::make_shared<test::CountingReader>();
  Tabrel::QX::QuadraCore::Init(counting);
  LoadOutcome onFirstAsk = Load();
  EXPECT_EQ(counting->reads.size(), 13u);

  Tabrel::QX::QuadraCore::Init(std::make_shared<Tabrel::QX::QuadraFileReader>());
  for (int run = 0; run < 5; ++run) {
    LoadOutcome ahead = Load();
    EXPECT_FALSE(ahead.complete);
    EXPECT_EQ(ahead.errors, onFirstAsk.errors) << "run " << run;
    EXPECT_EQ(ahead.log, onFirstAsk.log) << "run " << run;
  }

  // Every spoiled set reports, in the order of the table list.
  const auto& errors = TableLoadErrors::All();
  std::vector<std::string> setsInOrder;
  for (const auto& error : errors)
    if (setsInOrder.empty() || setsInOrder.back() != error.tableSet)
      setsInOrder.push_back(error.tableSet);
  std::vector<std::string> expected;
  for (const AllTables::Entry& table : AllTables::List())
    for (const char* spoiled : {"DatabaseStage", "DatabaseGacha", "DatabaseSkill", "DatabaseQuest",
                                "DatabaseTreasure", "DatabaseUser"})
      if (table.tableSet == std::string(spoiled) &&
          (expected.empty() || expected.back() != spoiled))
        expected.push_back(spoiled);
  EXPECT_EQ(setsInOrder, expected);

  // The key's error names the file, sheet, column and row; the override is logged once,
  // on the first ask of its set, and named in its errors.
  bool cellNamed = false;
  for (const auto& error : errors)
    if (error.tableSet == "DatabaseStage")
      cellNamed = error.message ==
                  "DatabaseStage.json, sheet ChapterData, column 1 \"idx : int\", row 2: the key "
                  "\"1\" is already used by an earlier row";
  EXPECT_TRUE(cellNamed);
  std::string overrideFile =
      (harness.dataDir() / "QXS" / "QXS.Data" / "DatabaseUser.json").string();
  int announced = 0;
  for (const auto& line : harness.log())
    if (line.text == "load from " + overrideFile) ++announced;
  EXPECT_EQ(announced, 1);
  bool overrideNamed = false;
  for (const auto& error : errors)
    if (error.tableSet == "DatabaseUser") overrideNamed = error.message.find(overrideFile) == 0;
  EXPECT_TRUE(overrideNamed);
}

}  // namespace
