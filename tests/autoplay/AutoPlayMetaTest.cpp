// The headless player visits the mail box, the ranking (with a troop), the
// chat panel and the settings through their buttons, and counts it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "support/Harness.h"

namespace test {
namespace {

TEST(AutoPlayMetaTest, MailRankingChatAndSettingsAreVisitedAndCounted) {
  Harness harness;
  std::filesystem::path dir = harness.dataDir() / "meta";
  // This must come before the command runs: the shell opens out.txt in dir for the redirection,
  // and fails if the folder is missing.
  std::filesystem::create_directories(dir / "data");
  std::filesystem::path report = dir / "report.json";
  std::string command = std::string(KINGDOMS_GAME_BINARY) +
                        " --headless --autoplay --minutes 3 --seed 3"
                        " --clock 2026-03-01T06:00:00Z --data-dir " +
                        (dir / "data").string() + " --report " + report.string() + " > " +
                        (dir / "out.txt").string() + " 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::ifstream in(report);
  // With exceptions turned off, a missing or broken report parses to a discarded value, which the
  // is_object check turns into an ordinary test failure.
  nlohmann::json result = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(result.is_object());
  const nlohmann::json& actions = result["actions"];
  ASSERT_TRUE(actions.is_object()) << result.dump();
  // Only the key's presence is asked for, so a count of 0 would pass, unlike the counters below,
  // which need at least one visit.
  EXPECT_TRUE(actions.contains("mailReceived"));
  // The default of 0 makes an absent counter fail the comparison instead of throwing.
  EXPECT_GE(actions.value("rankingViews", 0), 1);
  EXPECT_GE(actions.value("rankingTroops", 0), 1);
  EXPECT_GE(actions.value("chatLines", 0), 1);
  EXPECT_GE(actions.value("settingsVisits", 0), 1);
  std::vector<std::string> screens = result["screens"].get<std::vector<std::string>>();
  for (const char* screen : {"Popup_MailBox", "Popup_Ranking", "Popup_RankingUserDetail",
                             "UI_ChatBigBox", "Popup_Setting"})
    EXPECT_NE(std::find(screens.begin(), screens.end(), screen), screens.end()) << screen;
  // No button of these reached a screen that is not there.
  std::ifstream out(dir / "out.txt");
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::string log((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
  // These lines are searched for in the game's combined output, since the command sends both
  // stdout and stderr to out.txt.
  for (const char* missing : {"not wired: Popup_MailBox", "not wired: Popup_Ranking",
                              "not wired: Popup_Setting", "not wired: UI_ChatBigBox"})
    EXPECT_EQ(log.find(missing), std::string::npos) << missing;
}

}  // namespace
}  // namespace test
