// Rewarded videos: the order of the callbacks, one request at a time, and
// the game resumed however a video ends.

#include <gtest/gtest.h>

#include "RecordingScreens.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/Time.h"
#include "services/AdmobManager.h"
#include "services/AdmobRewardBasedVideo.h"
#include "services/RewardedVideoAd.h"
#include "services/ServiceScreens.h"
#include "support/Harness.h"

namespace test {
namespace {

using Outcome = RewardedVideoAd::Outcome;

// Runs against a scene with a single AdmobManager. The outcome and play length of the local video
// are static and would carry over from test to test, so SetUp sets both and TearDown puts the
// outcome back.
class RewardedVideoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RewardedVideoAd::SetOutcome(Outcome::Rewarded);
    RewardedVideoAd::SetPlaySeconds(RewardedVideoAd::kDefaultPlaySeconds);
    harness.BuildScene("Stage_v1", [this](engine::Scene&) {
      ads = engine::GameObject::Create("Admob")->AddComponent<AdmobManager>();
    });
    ServiceScreens::Set(&screens);
  }
  void TearDown() override { RewardedVideoAd::SetOutcome(Outcome::Rewarded); }

  // A request whose callbacks write their names to `events`.
  void Request(E_Ad placement, std::vector<std::string>& into) {
    // Each callback holds a reference to the caller's vector, so that vector must live until the
    // video has ended. The names are string literals, so keeping the bare pointer is enough.
    auto note = [&into](const char* name) { return [&into, name] { into.push_back(name); }; };
    AdmobManager::Show(placement, note("loaded"), note("failed"), note("opening"), note("started"),
                       note("rewarded"), note("closed"), note("leaving"));
  }
  // Steps the whole play length at 60 frames a second and ten frames more for loading and closing;
  // a length of 5 seconds would give 310 frames.
  void PlayOut() { harness.Step(static_cast<int>(RewardedVideoAd::kDefaultPlaySeconds * 60) + 10); }
  // The path contains the placement, so this finds the overlay of a buff1 request only.
  bool OverlayShown() {
    return harness.Find("Admob/RewardedVideo local-rewarded-buff1") != nullptr;
  }

  Harness harness;
  RecordingScreens screens;
  AdmobManager* ads = nullptr;
  std::vector<std::string> events;
};

TEST_F(RewardedVideoTest, AWatchedVideoPausesTheGameAndPaysItsReward) {
  Request(E_Ad::buff1, events);
  harness.Step(2);
  // Two frames are enough to load and open but not to finish, so the paused state can be checked
  // here.
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening"}));
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(screens.music, std::vector<std::string>{"stop"});
  EXPECT_TRUE(OverlayShown());
  PlayOut();
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "rewarded", "closed"}));
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(screens.music, (std::vector<std::string>{"stop", "main"}));
  EXPECT_EQ(screens.coverHidden, 1);
  // The overlay is required to be gone only one frame after the closing callback, not during it.
  harness.Step();
  EXPECT_FALSE(OverlayShown());
}

// Not even "failed" is called for this placement, so a caller that waits for some callback would
// wait forever.
TEST_F(RewardedVideoTest, TheSweepPlacementIsIgnored) {
  Request(E_Ad::sweep, events);
  PlayOut();
  EXPECT_TRUE(events.empty());
}

// However the request ends, the callers hear of it, and a game that was
// paused for the video runs again at its former speed with its music.
TEST_F(RewardedVideoTest, EveryEndingResumesTheGame) {
  // `paused` tells whether the video got as far as opening. Only then is the music stopped and
  // started again; the two failures before that point must leave it alone.
  struct Case {
    Outcome outcome;
    std::vector<std::string> events;
    bool paused;
  };
  const std::vector<Case> cases = {
      {Outcome::FailToLoad, {"failed"}, false},
      {Outcome::FailToShow, {"loaded", "failed"}, false},
      {Outcome::ClosedEarly, {"loaded", "opening", "closed"}, true},
      {Outcome::Rewarded, {"loaded", "opening", "rewarded", "closed"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.outcome));
    RewardedVideoAd::SetOutcome(c.outcome);
    // A speed other than 1 shows that the former value is restored rather than reset to the normal
    // one.
    engine::Time::SetTimeScale(1.5f);
    // The recorder is shared by all the cases, so each must start from an empty list.
    screens.music.clear();
    std::vector<std::string> got;
    Request(E_Ad::dia1, got);
    PlayOut();
    EXPECT_EQ(got, c.events);
    EXPECT_EQ(engine::Time::timeScale(), 1.5f);
    EXPECT_EQ(screens.music,
              c.paused ? (std::vector<std::string>{"stop", "main"}) : std::vector<std::string>{});
  }
}

TEST_F(RewardedVideoTest, ASecondRequestWhileOnePlaysIsRefused) {
  std::vector<std::string> second;
  Request(E_Ad::buff1, events);
  harness.Step(2);
  Request(E_Ad::buff2, second);
  // No frame is stepped after the request, so the refusal has to come from within Show itself.
  EXPECT_EQ(second, std::vector<std::string>{"failed"});
  PlayOut();
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "rewarded", "closed"}));
  // The refused request is not queued either: it stays silent after the first video is over.
  EXPECT_EQ(second, std::vector<std::string>{"failed"});
  // Once it is over, the next request plays.
  std::vector<std::string> third;
  Request(E_Ad::buff3, third);
  PlayOut();
  EXPECT_EQ(third.back(), "closed");
}

TEST_F(RewardedVideoTest, ANewRequestFromTheClosingCallbackPlays) {
  std::vector<std::string> next;
  // The only callback given is the closing one, sixth in the order; the others may be null. The
  // manager must be free again before it runs this callback, or the request made inside it would
  // be refused like any second one.
  AdmobManager::Show(
      E_Ad::buff1, nullptr, nullptr, nullptr, nullptr, nullptr, [&] { Request(E_Ad::buff2, next); },
      nullptr);
  PlayOut();
  // One run for each of the two videos, as the second starts only when the first closes.
  PlayOut();
  EXPECT_EQ(next, (std::vector<std::string>{"loaded", "opening", "rewarded", "closed"}));
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(RewardedVideoTest, LeavingTheSceneMidVideoResumesTheGame) {
  Request(E_Ad::buff1, events);
  harness.Step(3);
  ASSERT_EQ(engine::Time::timeScale(), 0);
  // With the manager gone nobody is left to close the video, so its destruction has to restore
  // speed and music. `ads` must not be used after the next frame.
  engine::GameObject::Destroy(ads->gameObject());
  harness.Step();
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(screens.music.back(), "main");
}

TEST_F(RewardedVideoTest, WithoutAManagerTheRequestFailsAtOnce) {
  // Show is static and can be called with no manager in the scene; the caller then gets "failed"
  // without a frame passing.
  engine::GameObject::Destroy(ads->gameObject());
  harness.Step();
  Request(E_Ad::buff4, events);
  EXPECT_EQ(events, std::vector<std::string>{"failed"});
}

TEST_F(RewardedVideoTest, EnsurePlayerMakesOneManagerThatOutlivesTheScene) {
  // The manager from SetUp has to go first, otherwise EnsurePlayer would have one to return and
  // would not need to make its own.
  engine::GameObject::Destroy(ads->gameObject());
  harness.Step();
  ASSERT_EQ(AdmobManager::Instance, nullptr);
  AdmobManager* made = AdmobManager::EnsurePlayer();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(AdmobManager::EnsurePlayer(), made);
  harness.BuildScene("Stage_v1", [](engine::Scene&) {});
  harness.Step();
  EXPECT_EQ(AdmobManager::Instance, made);
  Request(E_Ad::buff1, events);
  PlayOut();
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "rewarded", "closed"}));
  // A scene change does not remove this manager, so the test destroys it itself to keep it from
  // reaching later tests.
  engine::GameObject::Destroy(made->gameObject());
  harness.Step();
}

}  // namespace
}  // namespace test
