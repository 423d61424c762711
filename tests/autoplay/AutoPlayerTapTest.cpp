// The headless player's tap lands only where a person's would: on a control that is shown and
// that no other screen covers at its place.

#include <gtest/gtest.h>

#include "autoplay/AutoPlayer.h"
#include "engine/GameObject.h"
#include "engine/Vec2.h"
#include "support/Harness.h"
#include "ui/ScreenBuilder.h"

namespace {

// A screen with one button at its centre.
class ButtonScreen : public engine::Component {
 public:
  engine::GameObject* button = nullptr;
  void Build(ScreenBuilder& ui) {
    ui.Root().Fill().Children([&] { ui.Button("Btn", "").At(UiAlign::Center).Size(200, 100).Bind("button", button); });
  }
};

// A full-screen cover that takes the presses.
class CoverScreen : public engine::Component {
 public:
  void Build(ScreenBuilder& ui) {
    ui.Root().Fill().Children([&] { ui.Image("Cover").Fill().Raycast(true); });
  }
};

TEST(AutoPlayerTapTest, AControlIsReachableOnlyWhenNothingLiesOverIt) {
  test::Harness harness;
  auto* screen = ScreenBuilder::Make<ButtonScreen>(ScreenBuilder::CreateCanvas("Low", 0), "Screen");
  harness.Step();
  engine::Vec2 at;
  ASSERT_TRUE(AutoPlayer::ScreenPosition(screen->button, at));
  EXPECT_TRUE(AutoPlayer::Reachable(screen->button, at));

  auto* cover = ScreenBuilder::Make<CoverScreen>(ScreenBuilder::CreateCanvas("High", 500), "Cover");
  harness.Step();
  EXPECT_FALSE(AutoPlayer::Reachable(screen->button, at));
  AutoPlayer player;
  EXPECT_FALSE(player.Tap(screen->button, "Screen"));
  EXPECT_EQ(player.actions(), 0);

  cover->gameObject()->SetActive(false);
  harness.Step();
  EXPECT_TRUE(AutoPlayer::Reachable(screen->button, at));
}

}  // namespace
