// The headless player grows through the growth screens: over six game minutes from a new record
// it claims main-quest steps (which open the boss), trains, claims quests and so clears stages;
// with --no-spend it trains nothing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "support/Harness.h"

namespace test {
namespace {

nlohmann::json Play(const std::filesystem::path& dir, const std::string& extra) {
  std::filesystem::create_directories(dir / "data");
  std::filesystem::path report = dir / "report.json";
  std::string command = std::string(KINGDOMS_GAME_BINARY) +
                        " --headless --autoplay --minutes 6 --seed 3"
                        " --clock 2026-03-01T06:00:00Z --data-dir " +
                        (dir / "data").string() + " --report " + report.string() + " " + extra +
                        " > " + (dir / "out.txt").string() + " 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::ifstream in(report);
  if (!in) return nullptr;
  return nlohmann::json::parse(in, nullptr, false);
}

long long Counter(const nlohmann::json& report, const char* group, const char* key) {
  if (!report.contains(group) || !report[group].contains(key)) return 0;
  return report[group][key].get<long long>();
}

TEST(GrowthRunTest, TheMainQuestAndTrainingOpenTheStages) {
  Harness harness;
  nlohmann::json spend = Play(harness.dataDir() / "spend", "");
  nlohmann::json battle = Play(harness.dataDir() / "battle", "--no-spend");
  ASSERT_TRUE(spend.is_object());
  ASSERT_TRUE(battle.is_object());
  EXPECT_GE(Counter(spend, "actions", "mainQuestClaims"), 3);
  EXPECT_GE(Counter(spend, "bought", "training"), 5);
  EXPECT_GE(spend["highestStage"].get<int>(), 2);
  EXPECT_EQ(Counter(battle, "bought", "training"), 0);
  EXPECT_GE(spend["highestStage"].get<int>(), battle["highestStage"].get<int>());
}

}  // namespace
}  // namespace test
