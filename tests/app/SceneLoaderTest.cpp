// The scene loader: scene names, the covers it asks for, nowScene at once, and
// the way back from a special battle to the lobby tab.

#include <gtest/gtest.h>

#include <vector>

#include "app/SceneLoader.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "support/Harness.h"

namespace test {
namespace {

// Stands in for the game's screens and keeps what the loader asked for, in order. A test sets
// dataCoverShown to play the part of a data cover that is still up.
class RecordingLoaderScreens : public ISceneLoaderScreens {
 public:
  void CloseAllScreens() override { ++closed; }
  void ShowLoadingCover(int loadingNum) override { covers.push_back(loadingNum); }
  bool IsDataLoadingCoverShown() override { return dataCoverShown; }
  void OpenBattleLobby(int tab) override { lobbyTabs.push_back(tab); }
  int closed = 0;
  std::vector<int> covers;
  bool dataCoverShown = false;
  std::vector<int> lobbyTabs;
};

class SceneLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Intro_v1 and Stage_v1 are the scenes this fixture sets up. Raid_v2 is left out, which lets a
    // later test ask for a scene that is not known.
    engine::SceneManager::Register("Stage_v1", [](engine::Scene&) {});
    // The scene has to exist before the loader is added, because the loader takes its first
    // nowScene from the scene it is created in.
    harness.BuildScene("Intro_v1", [](engine::Scene&) {});
    engine::GameObject* holder = engine::GameObject::Create("SceneLoader");
    // Without this the holder would go away with Intro_v1, and the loader with it, before the
    // action for the loaded scene could run.
    engine::GameObject::DontDestroyOnLoad(holder);
    loader = holder->AddComponent<SceneLoader>();
    SceneLoader::SetScreens(&screens);
  }

  Harness harness;
  RecordingLoaderScreens screens;
  SceneLoader* loader = nullptr;
};

TEST(SceneNameTest, NamesAndValuesGoBothWays) {
  EXPECT_STREQ(SceneNameText(SceneName::Stage_v1), "Stage_v1");
  EXPECT_STREQ(SceneNameText(SceneName::AttributeStoneBattle_v1), "AttributeStoneBattle_v1");
  EXPECT_EQ(SceneNameFromText("Intro_v1"), SceneName::Intro_v1);
  EXPECT_EQ(static_cast<int>(*SceneNameFromText("TierBattle_v1")), 10);
  EXPECT_FALSE(SceneNameFromText("Nowhere").has_value());
  // A number outside the enum gives the text "NONE" and not a null pointer, so the result can go
  // straight into a log line.
  EXPECT_STREQ(SceneNameText(static_cast<SceneName>(42)), "NONE");
}

TEST_F(SceneLoaderTest, KnowsTheSceneItWasCreatedIn) {
  EXPECT_EQ(SceneLoader::Instance(), loader);
  EXPECT_EQ(loader->nowScene, SceneName::Intro_v1);
}

TEST_F(SceneLoaderTest, NowSceneChangesAtOnceAndTheActionRunsWhenLoaded) {
  int loaded = 0;
  loader->LoadScene(SceneName::Stage_v1, 1, [&] { ++loaded; });
  EXPECT_EQ(loader->nowScene, SceneName::Stage_v1);
  // Only nowScene changes within the call. The action must wait for the load, which needs frames
  // to be stepped.
  EXPECT_EQ(loaded, 0);
  EXPECT_EQ(screens.closed, 1);
  ASSERT_TRUE(harness.StepUntil([&] { return loaded == 1; }, 30));
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Stage_v1");
  EXPECT_EQ(SceneLoader::Instance(), loader);  // it survives the load
}

TEST_F(SceneLoaderTest, LoadingNumberChoosesTheCover) {
  struct Case {
    int loadingNum;
    std::vector<int> covers;
  };
  // Numbers 1 and 2 are passed on as covers. Any other number tried, negative ones included, still
  // loads the scene but shows no cover.
  for (const Case& c : std::vector<Case>{{2, {2}}, {1, {1}}, {0, {}}, {7, {}}, {-1, {}}}) {
    screens.covers.clear();
    loader->LoadScene(SceneName::Stage_v1, c.loadingNum, nullptr);
    EXPECT_EQ(screens.covers, c.covers) << "loadingNum " << c.loadingNum;
  }
}

TEST_F(SceneLoaderTest, AnUnknownSceneIsRefusedAndNothingChanges) {
  loader->LoadScene(SceneName::Raid_v2, 1, nullptr);
  // The refusal comes before any state is touched: nowScene keeps its old value, no cover appears,
  // and the log names the scene.
  EXPECT_EQ(loader->nowScene, SceneName::Intro_v1);
  EXPECT_TRUE(screens.covers.empty());
  EXPECT_TRUE(harness.LogContains("Raid_v2"));
}

TEST_F(SceneLoaderTest, TheWayBackOpensTheLobbyTabOnlyAfterTheDataCoverWent) {
  screens.dataCoverShown = true;
  loader->LoadScene(SceneName::Stage_v1, 1, loader->SetAfterStone());
  // Ten frames are enough for the load, so what holds the lobby back here is the data cover.
  harness.Step(10);
  EXPECT_TRUE(screens.lobbyTabs.empty());
  screens.dataCoverShown = false;
  harness.Step(2);
  EXPECT_EQ(screens.lobbyTabs, std::vector<int>{2});
}

TEST_F(SceneLoaderTest, EachWayBackHasItsTab) {
  // The first call returns the action and the second runs it, here without any scene load. Raid
  // leads to tab 0 and destruction to tab 1, while the stone battle above leads to tab 2.
  loader->SetAfterRaid()();
  loader->SetAfterDestruction()();
  harness.Step(3);
  EXPECT_EQ(screens.lobbyTabs, (std::vector<int>{0, 1}));
}

TEST_F(SceneLoaderTest, WithoutScreensTheLoadStillRunsAndSaysWhatIsMissing) {
  SceneLoader::SetScreens(nullptr);
  loader->LoadScene(SceneName::Stage_v1, 1, nullptr);
  EXPECT_EQ(loader->nowScene, SceneName::Stage_v1);
  // Each missing screen call is reported by its name in the log, and the load goes on without it.
  EXPECT_TRUE(harness.LogContains("no screens installed for CloseAllScreens"));
}

}  // namespace
}  // namespace test
