// The headless player as the program runs it: two runs with the same seed,
// clock and data give the same report, wall seconds aside.

#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "AutoplayRun.h"
#include "support/Harness.h"

namespace test {
namespace {

nlohmann::json RunGame(const std::filesystem::path& dir, const std::string& extra) {
  return RunAutoplay(dir, "--minutes 1 --seed 5 --clock 2026-03-01T06:00:00Z " + extra);
}

TEST(AutoPlayRunTest, TheSameSeedAndClockGiveTheSameReport) {
  Harness harness;
  nlohmann::json first = RunGame(harness.dataDir() / "a", "");
  nlohmann::json second = RunGame(harness.dataDir() / "b", "");
  ASSERT_TRUE(first.is_object());
  ASSERT_TRUE(second.is_object());
  for (const char* field : {"scene", "slot", "nickname", "level", "gold", "diamonds",
                            "highestStage", "frames", "gameSeconds", "wallSeconds", "screens"})
    EXPECT_TRUE(first.contains(field)) << field;
  EXPECT_EQ(first["scene"], "Stage_v1");
  EXPECT_EQ(first["slot"], 1);
  EXPECT_EQ(first["frames"], 3600);
  EXPECT_TRUE(first["gold"].is_string());
  first.erase("wallSeconds");
  second.erase("wallSeconds");
  EXPECT_EQ(first, second);
}

TEST(AutoPlayRunTest, PicturesAreWrittenEveryFewGameSeconds) {
  Harness harness;
  std::filesystem::path shots = harness.dataDir() / "shots";
  nlohmann::json report = RunGame(harness.dataDir() / "a", "--screenshot-every 20 " + shots.string());
  ASSERT_TRUE(report.is_object());
  int pictures = 0;
  for (const auto& entry : std::filesystem::directory_iterator(shots))
    if (entry.path().extension() == ".png") ++pictures;
  EXPECT_EQ(pictures, 3);  // at 0, 20 and 40 s of a one-minute run
}

}  // namespace
}  // namespace test
