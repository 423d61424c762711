// The program started over the sample record: the start-up gets past its
// loaders to the stage battle, and the other sample-record launches still end.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "support/Harness.h"

namespace test {
namespace {

int RunSampleGame(const std::filesystem::path& dir, const std::string& arguments) {
  std::filesystem::create_directories(dir);
  std::string command = std::string(KINGDOMS_GAME_BINARY) + " --headless " + arguments +
                        " > " + (dir / "out.txt").string() + " 2>&1";
  return std::system(command.c_str());
}

std::string Output(const std::filesystem::path& dir) {
  std::ifstream in(dir / "out.txt");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(SampleRecordRunTest, TheHeadlessPlayerGetsPastTheLoadersToTheStage) {
  Harness harness;
  std::filesystem::path dir = harness.dataDir() / "run";
  std::filesystem::path report = dir / "report.json";
  ASSERT_EQ(RunSampleGame(dir, "--autoplay --sample-record --minutes 1 --seed 5"
                     " --clock 2026-03-01T06:00:00Z --data-dir " +
                         (dir / "data").string() + " --report " + report.string()),
            0)
      << Output(dir);
  std::string out = Output(dir);
  EXPECT_NE(out.find("Intro state: initAuth"), std::string::npos) << out;
  std::ifstream in(report);
  nlohmann::json result = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(result.is_object()) << out;
  EXPECT_EQ(result["scene"], "Stage_v1") << out;
}

TEST(SampleRecordRunTest, OtherSampleRecordLaunchesStillEnd) {
  Harness harness;
  struct Case {
    const char* name;
    const char* arguments;
  };
  const Case cases[] = {
      {"frames", "--sample-record --frames 30"},
      {"open", "--sample-record --open Popup_Setting --frames 3"},
  };
  for (const Case& c : cases) {
    std::filesystem::path dir = harness.dataDir() / c.name;
    EXPECT_EQ(RunSampleGame(dir, c.arguments), 0) << c.name << "\n" << Output(dir);
  }
}

// The saved record's cards (any save slot of the run's data folder).
nlohmann::json SavedCards(const std::filesystem::path& dataDir) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir)) {
    std::string name = entry.path().filename().string();
    if (name.rfind("userinfo_server", 0) != 0 || entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    nlohmann::json record = nlohmann::json::parse(in, nullptr, false);
    if (record.is_object() && record.contains("inventory")) return record["inventory"].value("cards", nlohmann::json::array());
  }
  return nlohmann::json::array();
}

// One long run: over an hour of game time with every feature unlocked, each mode is entered,
// and a card is upgraded and gets its stamps.
TEST(SampleRecordRunTest, AnHourFromTheSampleRecordEntersEveryMode) {
  Harness harness;
  std::filesystem::path dir = harness.dataDir() / "hour";
  std::filesystem::path report = dir / "report.json";
  // The card errand waits for a while without a boss fight, which automatic play on this
  // record leaves rare: the seed is one whose hour has such whiles.
  ASSERT_EQ(RunSampleGame(dir, "--autoplay --sample-record --minutes 60 --seed 2"
                     " --clock 2026-03-02T06:00:00Z --data-dir " +
                         (dir / "data").string() + " --report " + report.string()),
            0)
      << Output(dir);
  // The game's own managers carry every provider the screens ask for.
  EXPECT_EQ(Output(dir).find("Singleton: no active object"), std::string::npos);
  std::ifstream in(report);
  nlohmann::json result = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(result.is_object());
  ASSERT_TRUE(result.contains("modes")) << result.dump(2);
  for (const char* mode : {"raid", "tierBattle", "destruction", "attributeStone"}) {
    ASSERT_TRUE(result["modes"].contains(mode)) << mode << "\n" << result["modes"].dump(2);
    const nlohmann::json& counts = result["modes"][mode];
    for (const char* field : {"entries", "wins", "best"})
      EXPECT_TRUE(counts.contains(field)) << mode << " " << field << "\n" << counts.dump();
    EXPECT_GE(counts.value("entries", 0), 1) << mode;
  }
  ASSERT_TRUE(result.contains("bought")) << result.dump(2);
  EXPECT_GE(result["bought"].value("cardUpgrade", 0), 1) << result["bought"].dump(2);
  EXPECT_GE(result["bought"].value("cardStampReroll", 0), 1) << result["bought"].dump(2);
  int stamped = 0;
  for (const nlohmann::json& card : SavedCards(dir / "data"))
    for (const nlohmann::json& box : card.value("stamps", nlohmann::json::array()))
      if (box.is_object() && box.value("idx", 0) != 0) ++stamped;
  EXPECT_GT(stamped, 0);
}

}  // namespace
}  // namespace test
