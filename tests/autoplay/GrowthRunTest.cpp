// The headless player grows through the growth screens: over six game minutes from a new record
// it claims main-quest steps (which open the boss), trains, claims quests and so clears stages;
// with --no-spend it trains only what the main quest asks, which still opens the boss.

#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "AutoplayRun.h"
#include "support/Harness.h"

namespace test {
namespace {

nlohmann::json Play(const std::filesystem::path& dir, const std::string& extra) {
  return RunAutoplay(dir, "--minutes 6 --seed 3 --clock 2026-03-01T06:00:00Z " + extra);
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
  EXPECT_GE(Counter(battle, "actions", "mainQuestClaims"), 3);
  EXPECT_LE(Counter(battle, "bought", "training"), Counter(spend, "bought", "training"));
  EXPECT_GE(battle["highestStage"].get<int>(), 2);
  EXPECT_GE(spend["highestStage"].get<int>(), battle["highestStage"].get<int>());
}

}  // namespace
}  // namespace test
