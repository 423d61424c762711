// The headless player over the sample record, as the program runs it: within a few game
// minutes, between the other tasks, it enters both dungeons through the lobby's buttons, plays each to its end and comes
// back, and the report counts them per mode.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "support/Harness.h"

namespace test {
namespace {

TEST(AutoPlayDungeonsTest, BothDungeonsAreEnteredPlayedAndCountedFromTheSampleRecord) {
  Harness harness;
  const std::filesystem::path dir = harness.dataDir() / "dungeons";
  const std::filesystem::path data = dir / "data";
  std::filesystem::create_directories(dir);
  const std::string game = KINGDOMS_GAME_BINARY;
  const std::string out = " > " + (dir / "out.txt").string() + " 2>&1";
  // The sample record written into a folder of its own, then played on from there.
  std::string make = game + " --headless --sample-record --frames 2 --data-dir " + data.string();
  ASSERT_EQ(std::system((make + out).c_str()), 0) << make;
  const std::filesystem::path report = dir / "report.json";
  std::string play = game + " --headless --autoplay --minutes 22 --seed 5" +
                     " --clock 2026-03-01T06:00:00Z --data-dir " + data.string() + " --report " +
                     report.string();
  ASSERT_EQ(std::system((play + out).c_str()), 0) << play;
  std::ifstream in(report);
  nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(json.is_object());
  ASSERT_TRUE(json.contains("modes")) << json.dump();
  for (const char* mode : {"destruction", "attributeStone"}) {
    SCOPED_TRACE(mode);
    ASSERT_TRUE(json["modes"].contains(mode)) << json["modes"].dump();
    const auto& counts = json["modes"][mode];
    EXPECT_GE(counts.value("entries", 0), 1);
    EXPECT_GE(counts.value("wins", 0), 1);
    EXPECT_GT(counts.value("best", 0), 0);
  }
  // The run may end in the middle of a later fight, so the scene it ends in is not checked.
}

}  // namespace
}  // namespace test
