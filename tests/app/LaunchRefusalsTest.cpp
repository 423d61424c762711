// What the game refuses before it opens a window: folders it cannot use and
// a back-end address that is not one.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/LaunchOptions.h"
#include "engine/Files.h"
#include "support/Harness.h"
#include "support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

using Outcome = test::ProgramRun;

// Each call starts the built game program anew with one argument string, so the exit status and
// printed text checked below come from a real start and not from a call within the test.
Outcome RunGame(const std::string& arguments) {
  return test::ProgramRun::Of(KINGDOMS_GAME_PROGRAM, arguments);
}

// Lays out one folder for each way a setup can be good or bad. The harness is declared before
// root_ so that it exists when the constructor asks it for the data folder.
class LaunchRefusalsTest : public ::testing::Test {
 protected:
  LaunchRefusalsTest() {
    root_ = harness.dataDir() / "setup";
    fs::create_directories(root_ / "assets" / "QXS.Data");
    // This one JSON file is what makes "assets" a good folder. "empty" lacks the QXS.Data folder,
    // and "no-tables" has it with nothing inside.
    std::ofstream(root_ / "assets" / "QXS.Data" / "Database.json") << "{}";
    fs::create_directories(root_ / "empty");
    fs::create_directories(root_ / "no-tables" / "QXS.Data");
    // A plain file stands where a folder is expected. It serves as an assets path and as the
    // parent of a data path, below which no folder can be made.
    std::ofstream(root_ / "a-file") << "not a folder";
  }
  // The paths in engine::Files are static and outlive the fixture, so they are put back here. The
  // harness is still alive while this body runs, so its data folder can be asked for.
  ~LaunchRefusalsTest() override {
    engine::Files::SetResourcesPath(KINGDOMS_SOURCE_ASSETS);
    engine::Files::SetPersistentDataPath(harness.dataDir());
  }

  test::Harness harness;
  fs::path root_;
};

TEST_F(LaunchRefusalsTest, TheSetupIsCheckedBeforeAWindowOpens) {
  struct Case {
    std::string assets;
    std::string data;
    std::string backend;
    const char* says;  // empty when the setup is good
  };
  std::string assets = (root_ / "assets").string();
  // Neither "data" nor "new" exists yet, so a good setup has to create both levels.
  std::string data = (root_ / "data" / "new").string();
  const Case cases[] = {
      {assets, data, "", ""},
      {assets, data, "http://127.0.0.1:8787", ""},
      {(root_ / "nowhere").string(), data, "", "does not exist (see --assets)"},
      {(root_ / "empty").string(), data, "", "holds no table files (QXS.Data/*.json)"},
      {(root_ / "no-tables").string(), data, "", "holds no table files"},
      {(root_ / "a-file").string(), data, "", "does not exist"},
      {assets, (root_ / "a-file" / "data").string(), "", "cannot write the data folder"},
      {assets, data, "notaurl", "not a back-end address (http://host:port): notaurl"},
      {assets, data, "https://example.com:443", "not a back-end address"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.assets + " " + c.data + " " + c.backend);
    engine::Files::SetResourcesPath(c.assets);
    engine::Files::SetPersistentDataPath(c.data);
    std::string error;
    bool good = LaunchOptions::CheckSetup(c.backend, error);
    // The verdict must agree with the table in both directions: an empty text means the setup
    // passes, any other text means it is refused.
    EXPECT_EQ(good, std::string(c.says).empty()) << error;
    if (!good) {
      EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
  }
  // The good data folder was made, and nothing was left in it.
  EXPECT_TRUE(fs::is_directory(data));
  EXPECT_TRUE(fs::is_empty(data));
}

TEST_F(LaunchRefusalsTest, TheProgramRefusesWithOneLineAndStatusTwo) {
  // The leading space lets this be appended straight to another option. Rows that test --data-dir
  // or --frames leave it out, since it would give the same option twice.
  std::string good = " --headless --frames 1 --data-dir " + (root_ / "data").string();
  struct Case {
    std::string arguments;
    const char* says;
  };
  const Case cases[] = {
      {"--assets " + (root_ / "nowhere").string() + good, "does not exist"},
      {"--assets " + (root_ / "empty").string() + good, "holds no table files"},
      {"--data-dir " + (root_ / "a-file" / "x").string(), "cannot write the data folder"},
      {"--backend notaurl" + good, "not a back-end address"},
      {"--frames many", "--frames needs a whole number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    Outcome outcome = RunGame(c.arguments);
    EXPECT_EQ(outcome.status, 2) << outcome.output;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // check.
    EXPECT_EQ(outcome.output.rfind("kingdoms: ", 0), 0u) << outcome.output;
    EXPECT_NE(outcome.output.find(c.says), std::string::npos) << outcome.output;
    // Exactly one line break means the refusal is a single finished line, with no usage text or
    // log lines around it.
    EXPECT_EQ(std::count(outcome.output.begin(), outcome.output.end(), '\n'), 1);
  }
  EXPECT_EQ(RunGame("--help").status, 0);
  Outcome version = RunGame("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.output, "kingdoms 0.1.0\n");
}

}  // namespace
