/*
 * Checks where settings come from and who wins: built-in defaults, the shipped resource, a local
 * file in the data folder, then the environment variable for the password. QXSettingObject::Load
 * builds a settings object from those sources, while QXSetting keeps values in static state that
 * lasts until Reset. The reader tests follow RuntimeDataPath to an override file and fall back to
 * the built-in resource. The last two tests cover converting a table result from JSON and back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "data/Fixtures.h"
#include "data/GetTableResult.h"
#include "data/QXSetting.h"
#include "data/QXSettingObject.h"
#include "data/QuadraFileReader.h"
#include "engine/Files.h"
#include "support/Harness.h"

namespace {

using Tabrel::QX::QXSetting;
using Tabrel::QX::QXSettingObject;

// A fresh data folder, no password in the environment, nothing held in memory.
class SettingsTest : public ::testing::Test {
 protected:
  // The harness member is already constructed when this body runs. The variable is cleared before
  // Reset, so a later read through QXSetting cannot pick up a password left in the process
  // environment.
  SettingsTest() {
    ::unsetenv(QXSettingObject::kPasswordVariable);
    engine::Files::SetResourcesPath(test::DataFixtures());
    QXSetting::Reset();
  }
  // The environment and the QXSetting values belong to the whole process and would outlive this
  // fixture, so both are cleared again for whichever test runs next.
  ~SettingsTest() override {
    ::unsetenv(QXSettingObject::kPasswordVariable);
    QXSetting::Reset();
  }
  // A failed ASSERT here returns from this helper only. The calling test carries on, and would
  // then run without its local file.
  void WriteLocal(const std::string& text) {
    ASSERT_TRUE(
        engine::Files::WriteTextAtomic(harness.dataDir() / QXSettingObject::kLocalFile, text));
  }
  // GoogleTest builds a new fixture object for each test, so each test gets its own harness. It is
  // destroyed after the destructor body above has run.
  test::Harness harness;
};

TEST_F(SettingsTest, DefaultsWithoutAnySetting) {
  QXSettingObject s = QXSettingObject::Load();
  EXPECT_EQ(s.ScriptPassword, "quorbix");
  EXPECT_EQ(s.RuntimeDataPath, "QXS/QXS.Data/");
  EXPECT_EQ(s.CSPath, "Assets/QXS/Scripts/QXS.Struct");
  EXPECT_EQ(s.DataPath, "Assets/QXS/Resources/QXS.Data");
  EXPECT_TRUE(s.ScriptURL.empty());
  EXPECT_FALSE(s.SavePathSyncToggle);
}

TEST_F(SettingsTest, PasswordComesFromTheLocalFileThenTheEnvironment) {
  WriteLocal(R"({"ScriptPassword": "from-file", "ScriptURL": "https://example.invalid/s"})");
  EXPECT_EQ(QXSettingObject::Load().ScriptPassword, "from-file");
  EXPECT_EQ(QXSettingObject::Load().ScriptURL, "https://example.invalid/s");
  ::setenv(QXSettingObject::kPasswordVariable, "from-env", 1);
  // The local file still holds "from-file" at this point, so this shows the environment winning
  // over it, not merely filling a gap.
  EXPECT_EQ(QXSettingObject::Load().ScriptPassword, "from-env");
  // This is the first read through QXSetting since the fixture's Reset, so no earlier password can
  // be held in its place.
  EXPECT_EQ(QXSetting::ScriptPassword(), "from-env");
  // Both passwords have been loaded by now, and neither may appear in any log line, whatever its
  // level.
  for (const auto& line : harness.log()) {
    EXPECT_EQ(line.text.find("from-file"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("from-env"), std::string::npos) << line.text;
  }
}

TEST_F(SettingsTest, AMalformedLocalFileIsIgnoredWithAWarning) {
  WriteLocal("{\"ScriptPassword\": \"secret\"");  // not closed
  EXPECT_EQ(QXSettingObject::Load().ScriptPassword, "quorbix");
  // The count is exact and covers the single Load above. Another Load before this line could
  // change it.
  EXPECT_EQ(harness.CountLog(engine::LogLevel::Warning), 1);
  // A JSON parser's error message can quote the text it was reading, so the warning must not pass
  // on the password from the broken file.
  EXPECT_FALSE(harness.LogContains("secret"));
}

TEST_F(SettingsTest, TheScriptsAddressAndPasswordNeverComeFromTheShippedResource) {
  std::filesystem::path assets = harness.dataDir() / "assets";
  // The resources path moves into the harness's own data folder, so the test can write a shipped
  // resource without touching the shared fixtures. The fixture constructor sets the path back for
  // the next test.
  engine::Files::SetResourcesPath(assets);
  ASSERT_TRUE(engine::Files::WriteTextAtomic(
      assets / "QXSettingObject.json",
      R"({"ScriptURL": "https://example.invalid/shipped", "ScriptPassword": "shipped"})"));
  QXSettingObject s = QXSettingObject::Load();
  EXPECT_TRUE(s.ScriptURL.empty());
  EXPECT_EQ(s.ScriptPassword, "quorbix");
}

TEST_F(SettingsTest, WritesStayInMemory) {
  QXSetting::SetScriptURL("https://example.invalid/x");
  QXSetting::SetGoogleFolderID("folder");
  QXSetting::SetSavePathSyncToggle(true);
  QXSetting::SetScriptPassword("changed");
  EXPECT_EQ(QXSetting::ScriptURL(), "https://example.invalid/x");
  EXPECT_EQ(QXSetting::GoogleFolderID(), "folder");
  EXPECT_TRUE(QXSetting::SavePathSyncToggle());
  EXPECT_EQ(QXSetting::ScriptPassword(), "changed");
  // Reset drops the values set above, so the next read is built from the sources again and gives
  // the default password.
  QXSetting::Reset();
  EXPECT_EQ(QXSetting::ScriptPassword(), "quorbix");
  // Checked after both the setters and Reset, so neither of them may have written the local file.
  EXPECT_FALSE(std::filesystem::exists(harness.dataDir() / QXSettingObject::kLocalFile));
}

TEST_F(SettingsTest, TheAssetMovesTheOverrideFolderButNotOutOfTheDataFolder) {
  std::filesystem::path assets = harness.dataDir() / "assets";
  engine::Files::SetResourcesPath(assets);
  // The folder in the asset is taken relative to the data folder: "Tables/" and the name DatabaseX
  // lead to Tables/DatabaseX.json inside it.
  ASSERT_TRUE(engine::Files::WriteTextAtomic(assets / "QXSettingObject.json",
                                             R"({"RuntimeDataPath": "Tables/"})"));
  ASSERT_TRUE(engine::Files::WriteTextAtomic(harness.dataDir() / "Tables" / "DatabaseX.json",
                                             "{\"tableResult\": {}}"));
  Tabrel::QX::QuadraFileReader reader;
  std::string origin;
  EXPECT_TRUE(reader.ReadData("DatabaseX", &origin).has_value());
  EXPECT_EQ(origin, (harness.dataDir() / "Tables" / "DatabaseX.json").string());

  // Two steps up would leave the data folder, so the value is refused and the default folder is
  // kept. LoadAsset is called directly to check the asset's own result.
  ASSERT_TRUE(engine::Files::WriteTextAtomic(assets / "QXSettingObject.json",
                                             R"({"RuntimeDataPath": "../../elsewhere"})"));
  EXPECT_EQ(QXSettingObject::LoadAsset().RuntimeDataPath, "QXS/QXS.Data/");
}

TEST_F(SettingsTest, ReaderFallsBackToTheBuiltInResource) {
  Tabrel::QX::QuadraFileReader reader;
  std::string origin;
  std::optional<std::string> text = reader.ReadData("DatabaseTest", &origin);
  ASSERT_TRUE(text.has_value());
  // The origin tells the two sources apart: a bare file name for the built-in resource, a full
  // path for an override file.
  EXPECT_EQ(origin, "DatabaseTest.json");
  EXPECT_EQ(text, reader.EditorAssetLoad("DatabaseTest"));
  EXPECT_FALSE(reader.ReadData("DatabaseNone", &origin).has_value());
  EXPECT_FALSE(harness.LogContains("load from"));
}

TEST(GetTableResultTest, KeepsColumnOrderAndRoundTrips) {
  // The columns are deliberately out of alphabetical order. A plain nlohmann::json object sorts
  // its keys and would give a, m, z, losing the order of the sheet.
  auto json = nlohmann::ordered_json::parse(R"({
    "instruction": "GetTable", "result": 2, "TableTypes": [1, 2],
    "tableResult": {"S": {"z : int": ["1"], "a : int": ["2"], "m : string": ["x"]}},
    "sheetIDList": ["11"], "spreadSheetID": "id", "spreadSheetName": "Book"})");
  Tabrel::QX::GetTableResult table = Tabrel::QX::GetTableResult::FromJson(json);
  EXPECT_EQ(table.instruction, "GetTable");
  EXPECT_EQ(table.result, Tabrel::QX::ReceivedResult::Auth);
  EXPECT_EQ(table.TableTypes, (std::vector<int>{1, 2}));
  EXPECT_EQ(table.sheetIDList, (std::vector<std::string>{"11"}));
  EXPECT_EQ(table.spreadSheetName, "Book");
  std::vector<std::string> headers;
  for (const auto& [header, cells] : table.tableResult["S"].items()) headers.push_back(header);
  EXPECT_EQ(headers, (std::vector<std::string>{"z : int", "a : int", "m : string"}));
  // Objects in ordered_json compare with their key order, so ToJson must write its members in the
  // same order as the input, not just with equal values.
  EXPECT_EQ(table.ToJson(), json);
}

// A member of the wrong type is skipped without an exception: 5 is no string and "x" is no array,
// so both fields stay empty. A document that is not an object at all gives a default result too.
TEST(GetTableResultTest, UnknownShapesKeepDefaults) {
  auto table = Tabrel::QX::GetTableResult::FromJson(
      nlohmann::ordered_json::parse(R"({"instruction": 5, "TableTypes": "x"})"));
  EXPECT_TRUE(table.instruction.empty());
  EXPECT_TRUE(table.TableTypes.empty());
  EXPECT_TRUE(table.tableResult.is_null());
  EXPECT_TRUE(
      Tabrel::QX::GetTableResult::FromJson(nlohmann::ordered_json::array()).tableResult.is_null());
}

}  // namespace
