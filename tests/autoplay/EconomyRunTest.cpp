// The headless player's spending over a game hour from a new record: its attack power grows at
// least tenfold over what the record starts with, and it clears more stages than the same run
// that only battles. Both runs go side by side (about 40 wall seconds in all). The features that
// open within the hour are each used.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "AutoplayRun.h"
#include "support/Harness.h"

namespace test {
namespace {

std::string Command(const std::filesystem::path& dir, const std::string& extra) {
  return AutoplayCommand(dir, "--minutes 60 --seed 3 --clock 2026-03-01T06:00:00Z " + extra);
}

nlohmann::json Report(const std::filesystem::path& dir) { return ReadReport(dir); }

double Power(const nlohmann::json& minute) {
  return std::stod(minute["attackPower"].get<std::string>());
}

long long Bought(const nlohmann::json& report, const char* key) {
  return Counter(report, "bought", key);
}

TEST(EconomyRunTest, AnHourOfSpendingGrowsPowerTenfoldAndClearsMoreStages) {
  Harness harness;
  std::filesystem::path spendDir = harness.dataDir() / "spend";
  std::filesystem::path battleDir = harness.dataDir() / "battle";
  std::string both = "(" + Command(spendDir, "") + ") & (" + Command(battleDir, "--no-spend") +
                     "); wait";
  ASSERT_EQ(std::system(both.c_str()), 0) << both;
  nlohmann::json spend = Report(spendDir);
  nlohmann::json battle = Report(battleDir);
  ASSERT_TRUE(spend.is_object());
  ASSERT_TRUE(battle.is_object());
  ASSERT_FALSE(spend["minutes"].empty());
  ASSERT_FALSE(battle["minutes"].empty());

  // The run that only battles keeps the new record's power throughout.
  double start = Power(battle["minutes"].front());
  EXPECT_EQ(Power(battle["minutes"].back()), start);
  EXPECT_GE(Power(spend["minutes"].back()), 10 * start);
  EXPECT_GT(spend["highestStage"].get<int>(), battle["highestStage"].get<int>());

  for (const char* kind : {"training", "cardLevelUp", "gachaWeapon", "weaponLevelUp", "gachaHorse"})
    EXPECT_GT(Bought(spend, kind), 0) << kind;
  EXPECT_FALSE(battle.contains("bought") && !battle["bought"].empty());

  // What opens within the hour is used once open: the collection (step 18), the stage select
  // again when the main quest asks (23), the leader and the element chart (25, 26); the
  // profile's portrait and the help pages are open from the start.
  EXPECT_GE(spend["mainQuestStep"].get<int>(), 25);
  EXPECT_GT(Bought(spend, "collection"), 0);
  EXPECT_GE(spend["modes"]["stageSelect"].value("entries", 0), 2);
  for (const char* kind : {"leaderChanges", "typeInfoViews", "profileImageChanges", "helpPages"})
    EXPECT_GT(Counter(spend, "actions", kind), 0) << kind;
}

}  // namespace
}  // namespace test
