// The headless player's spending over a game hour from a new record: its attack power ends at
// least five times that of the same run that buys nothing but what the main quest asks, and it
// clears more stages. Both runs go side by side (about 40 wall seconds in all). The features
// that open within the hour are each used, and the new player's chapter steps reach the funnel.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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

TEST(EconomyRunTest, AnHourOfSpendingEndsFiveTimesStrongerAndClearsMoreStages) {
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

  // The run that buys nothing trains only what the main quest asks, so its boss opens and it
  // leaves the first stage; the spending run ends several times stronger and further on.
  EXPECT_GE(Power(spend["minutes"].back()), 5 * Power(battle["minutes"].back()));
  EXPECT_GT(battle["highestStage"].get<int>(), 1);
  EXPECT_GT(spend["highestStage"].get<int>(), battle["highestStage"].get<int>());

  for (const char* kind : {"training", "cardLevelUp", "gachaWeapon", "weaponLevelUp", "gachaHorse"})
    EXPECT_GT(Bought(spend, kind), 0) << kind;
  if (battle.contains("bought")) {
    for (const auto& [kind, count] : battle["bought"].items()) EXPECT_EQ(kind, "training");
  }

  // The chapter steps of the funnel: chapter 1's opening and clear and chapter 2's opening,
  // each logged once per device (its mark kept in the preferences).
  ASSERT_GT(spend["highestStage"].get<int>(), 21);
  std::ifstream in(spendDir / "data" / "preferences.json");
  nlohmann::json preferences = nlohmann::json::parse(in, nullptr, false);
  for (const char* step : {"new_user6", "new_user22", "new_user23"})
    EXPECT_TRUE(preferences.contains(step)) << step;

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
