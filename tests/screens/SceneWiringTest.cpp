// Every scene of the game loaded headless over the sample record: each has the commands it
// declares installed once it runs, and nothing it does reaches an unwired neighbour.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/InputManager.h"
#include "app/SceneLoader.h"
#include "app/SceneName.h"
#include "battle/rules/stage/StageBattle.h"
#include "data/TableSetCache.h"
#include "engine/Clock.h"
#include "engine/SceneManager.h"
#include "engine/render/Screen.h"
#include "player/MissingNeighbour.h"
#include "player/SceneCommands.h"
#include "screens/GameScenes.h"
#include "screens/NavalScenes.h"
#include "support/Harness.h"
#include "support/ScreenWorld.h"
#include "ui/ScreenHost.h"
#include "ui/ScreenRegistry.h"

namespace {

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

class SceneWiringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Clock::Set(std::chrono::sys_days{std::chrono::year{2026} / 12 / 27} +
                       std::chrono::hours(3));
    engine::Screen::SetSize(1280, 720);
    test::ScreenWorld::Prepare();
    GameScenes::Register();
    NavalScenes::Register();
    engine::SceneManager::Register("WiringHost", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("WiringHost");
    harness.Step(1);
    std::string error;
    ASSERT_TRUE(ScreenHost::Start(true, error)) << error;
    ScreenHost::managers()->AddComponent<InputManager>()->isStopEscape = false;
    StageBattle::IsAfkRewarded = true;
  }
  void TearDown() override {
    Tabrel::QX::TableSetCache::Clear();
    engine::Clock::UseSystemClock();
  }

  // Opens the scene by name with no command installed beforehand, and lets it run until what
  // it needs is there (the battle installs itself when its fight begins) or a while has passed.
  void Run(const std::string& scene) {
    SceneCommands::Clear();
    ScreenRegistry::Opened opened = ScreenRegistry::Open(scene);
    ASSERT_TRUE(opened.ok) << opened.error;
    SceneLoader* loader = SceneLoader::Instance();
    if (!loader) loader = ScreenHost::managers()->AddComponent<SceneLoader>();
    loader->nowScene = SceneNameFromText(scene).value_or(SceneName::NONE);
    harness.StepUntil([&] { return SceneCommands::Missing(scene).empty(); }, 60 * 20);
    harness.Step(30);
  }

  test::Harness harness;
};

// Every scene the registry lists declares what it needs, so a new scene cannot go unchecked.
TEST_F(SceneWiringTest, EveryRegisteredSceneDeclaresItsCommands) {
  std::vector<std::string> declared = SceneCommands::DeclaredScenes();
  for (const ScreenRegistry::Entry& entry : ScreenRegistry::Entries()) {
    // Scene entries that are a scene of the game (others build a mode's canvas alone).
    if (entry.kind != ScreenRegistry::Kind::Scene || !SceneNameFromText(entry.name)) continue;
    EXPECT_NE(std::find(declared.begin(), declared.end(), entry.name), declared.end())
        << entry.name << " declares no commands";
  }
}

TEST_F(SceneWiringTest, EverySceneHasTheCommandsItNeedsOnceItRuns) {
  for (const std::string& scene : SceneCommands::DeclaredScenes()) {
    // The start-up needs nothing and leads on into the game by itself.
    if (SceneCommands::Needs(scene).empty()) continue;
    SCOPED_TRACE(scene);
    Run(scene);
    EXPECT_TRUE(SceneCommands::Missing(scene).empty())
        << scene << " runs without " << Joined(SceneCommands::Missing(scene));
    EXPECT_TRUE(MissingNeighbour::Reported().empty())
        << scene << " reached unwired " << Joined(MissingNeighbour::Reported());
  }
}

// The stand-in behind an unset command names the command, so a test sees the gap.
TEST_F(SceneWiringTest, ACallToAnUnsetCommandIsReportedByName) {
  SceneCommands::Clear();
  SceneCommands::openers().OpenRanking();
  SceneCommands::battle().SetAutoBattle(true);
  EXPECT_EQ(MissingNeighbour::Count("IScreenOpeners.OpenRanking"), 1);
  EXPECT_EQ(MissingNeighbour::Count("IBattleCommands.SetAutoBattle"), 1);
  EXPECT_TRUE(harness.LogContains("not wired: IScreenOpeners.OpenRanking"));
  EXPECT_EQ(SceneCommands::refreshes().PointMainQuestForMoment(), false);
}

}  // namespace
