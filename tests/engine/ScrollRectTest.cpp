/*
 * Drives a vertical scroll view with simulated presses, moves and frames, and checks where its
 * content ends up. Each test calls Build first, which makes the scene, hooks the change listener
 * and runs one frame; until then scroll_ and content_ are null. A test then moves the list by
 * pointer, velocity or normalised position, runs frames so that input and motion take effect, and
 * reads the anchored y or the reports gathered in heard_. Normalised position runs against y: 1 is
 * the top, where y is 0, and 0 is the bottom.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiTestKit.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::GameObject;
using engine::ScrollRect;
using engine::Vec2;
using uikit::Frame;
using uikit::MakeCanvas;
using uikit::MakeImage;

// A vertical list: the view covers 100..400 x 100..500 (a mask and a
// transparent image, so drags on empty space land), the content hangs from
// the view's top, 300 x contentHeight. Scrolling down the list moves the
// content up: its anchored y runs from 0 (top shown) to contentHeight - 400.
class ScrollRectTest : public ::testing::Test {
 protected:
  void Build(float contentHeight, ScrollRect::MovementType type) {
    harness_.BuildScene("Scroll", [&](engine::Scene&) {
      GameObject* root = MakeCanvas("Canvas", 0)->gameObject();
      engine::Image* view = MakeImage("View", root, {100, 100, 300, 400});
      view->SetColor(engine::Color::Clear());
      view->gameObject()->AddComponent<engine::RectMask>();
      scroll_ = view->gameObject()->AddComponent<ScrollRect>();
      scroll_->SetHorizontal(false);
      scroll_->SetMovementType(type);
      GameObject* list = GameObject::Create("Content", view->gameObject());
      content_ = &list->transform();
      // Anchors and pivot share the top left corner, so an anchored position of (0, 0) puts the
      // content's top on the view's top whatever its height.
      content_->SetAnchors({0, 1}, {0, 1});
      content_->SetPivot({0, 1});
      content_->SetSizeDelta({300, contentHeight});
      content_->SetAnchoredPosition({0, 0});
      scroll_->SetContent(content_);
    });
    // Hooked before the first frame, so a report made by that frame would show up in heard_.
    scroll_->onValueChanged.AddListener([this](Vec2 p) { heard_.push_back(p); });
    Frame(harness_);
  }

  float y() const { return content_->anchoredPosition().y; }

  // Presses at the view's middle and drags by dy in steps, one per frame.
  void Drag(float dy, float step = 10, bool release = true) {
    float x = 250, from = 300;
    uikit::Press(x, from);
    Frame(harness_);
    float moved = 0;
    while (std::abs(moved) < std::abs(dy)) {
      // The direction comes from dy alone, so step must be above zero or the loop does not end
      // properly. A dy that is no multiple of step is overshot: 25 by 10 ends at 30.
      moved += dy > 0 ? step : -step;
      uikit::Move(x, from + moved);
      Frame(harness_);
    }
    // With release false the pointer stays down at y = 300 + dy (for whole steps), and the test
    // has to release it there itself.
    if (release) {
      uikit::Release(x, from + moved);
      Frame(harness_);
    }
  }

  test::Harness harness_;
  ScrollRect* scroll_ = nullptr;
  engine::Transform* content_ = nullptr;
  std::vector<Vec2> heard_;
};

TEST_F(ScrollRectTest, NormalizedPositionRunsFromTopToBottom) {
  Build(1000, ScrollRect::MovementType::Clamped);
  EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 1);
  // The range is 1000 - 400 = 600, so position 0 means y = 600 and 0.5 means y = 300.
  scroll_->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(y(), 600);
  EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 0);
  scroll_->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(y(), 300);
  // Two changes before a frame give one report, holding the last position. An empty list here also
  // shows that the frame run by Build reported nothing.
  EXPECT_TRUE(heard_.empty()) << "heard at the frame's end";
  Frame(harness_);
  ASSERT_EQ(heard_.size(), 1u);
  EXPECT_FLOAT_EQ(heard_[0].y, 0.5f);
  Frame(harness_);
  EXPECT_EQ(heard_.size(), 1u) << "nothing moved";
}

TEST_F(ScrollRectTest, ClampedStopsDeadAtBothEnds) {
  Build(1000, ScrollRect::MovementType::Clamped);
  Drag(-200);  // pull the top down: already at the top
  EXPECT_EQ(y(), 0);
  Drag(150, 30, false);
  // The pointer moved 150; the lower bound leaves room for what the drag threshold swallows.
  EXPECT_GT(y(), 100);
  uikit::Release(250, 450);
  Frame(harness_, 600);
  EXPECT_LE(y(), 600);
  // Jumps to the bottom end wherever the glide stopped, so the next drag starts at y = 600 and
  // pushes past it.
  scroll_->SetVerticalNormalizedPosition(0);
  Drag(200);
  Frame(harness_, 60);
  EXPECT_FLOAT_EQ(y(), 600);
}

TEST_F(ScrollRectTest, ElasticGivesWayAndSpringsBack) {
  Build(1000, ScrollRect::MovementType::Elastic);
  Drag(-200, 10, false);
  // Pulled 190 px past the top (10 went to the threshold), it gave way less.
  EXPECT_LT(y(), 0);
  EXPECT_GT(y(), -190);
  // The give flattens as the pull grows and stays below the view's height of 400. For 190: 190 *
  // 0.55 / 400 = 0.26125, 1 - 1 / 1.26125 = 0.2071, times 400 is about 82.9, so y is near -82.9.
  float give = (1 - 1 / (190 * 0.55f / 400 + 1)) * 400;
  EXPECT_NEAR(y(), -give, 0.01);
  uikit::Release(250, 100);
  Frame(harness_);
  float first = y();
  EXPECT_GT(first, -190);
  Frame(harness_, 120);
  EXPECT_NEAR(y(), 0, 0.001) << "back at the top end";
  // Exactly zero, so the spring has to come to rest and not merely creep closer.
  EXPECT_EQ(scroll_->velocity(), Vec2());
}

TEST_F(ScrollRectTest, InertiaCarriesOnAndDecays) {
  // 5000 leaves 4600 of travel against a drag of 200, so the slowing measured here is decay and
  // not the pull of an end.
  Build(5000, ScrollRect::MovementType::Elastic);
  Drag(200, 20, false);
  EXPECT_GT(scroll_->velocity().y, 500) << "the drag gave it speed";
  uikit::Release(250, 500);
  Frame(harness_);
  float released = y();
  std::vector<float> speeds;
  // The cap ends the loop even if the speed never reaches zero; the check after it then fails.
  for (int i = 0; i < 600 && scroll_->velocity().y != 0; ++i) {
    speeds.push_back(scroll_->velocity().y);
    Frame(harness_);
  }
  EXPECT_EQ(scroll_->velocity().y, 0) << "comes to rest";
  EXPECT_GT(y(), released + 100) << "glided on";
  for (size_t i = 1; i < speeds.size(); ++i) ASSERT_LT(speeds[i], speeds[i - 1]);
  // Per second the speed keeps decelerationRate of itself.
  ASSERT_GT(speeds.size(), 61u);
  // Samples are one frame apart, so entries 0 and 60 lie one second apart at 60 frames a second.
  EXPECT_NEAR(speeds[60] / speeds[0], scroll_->decelerationRate(), 0.01);
}

TEST_F(ScrollRectTest, StopMovementAndAPressHaltTheGlide) {
  Build(5000, ScrollRect::MovementType::Elastic);
  scroll_->SetVelocity({0, 800});
  Frame(harness_, 5);
  EXPECT_GT(scroll_->velocity().y, 0);
  scroll_->StopMovement();
  float at = y();
  Frame(harness_, 5);
  EXPECT_EQ(y(), at);

  scroll_->SetVelocity({0, 800});
  uikit::Press(250, 300);
  Frame(harness_);
  // Sampled only after the frame that handles the press, since the check is that nothing moves
  // from then on.
  at = y();
  Frame(harness_, 5);
  EXPECT_EQ(y(), at);
  uikit::Release(250, 300);
  Frame(harness_);
}

TEST_F(ScrollRectTest, OnlyTheEnabledAxisMoves) {
  Build(1000, ScrollRect::MovementType::Clamped);
  // 900 wide in a 300 wide view gives the content room to move sideways, so x staying 0 is due to
  // the disabled axis and not to a lack of range.
  content_->SetSizeDelta({900, 1000});
  const Vec2 path[] = {{250, 300}, {200, 350}, {150, 400}, {100, 450}};
  uikit::Press(path[0].x, path[0].y);
  for (Vec2 p : path) {
    uikit::Move(p.x, p.y);
    Frame(harness_);
  }
  uikit::Release(100, 450);
  Frame(harness_);
  EXPECT_EQ(content_->anchoredPosition().x, 0);
  EXPECT_GT(y(), 0);
}

TEST_F(ScrollRectTest, ShortContentStaysAtTheTop) {
  // 200 in a view of 400 leaves no range to divide by; the position still has to read 1, and the
  // spring has to return to the top.
  Build(200, ScrollRect::MovementType::Elastic);
  EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 1);
  Drag(150, 10, false);
  EXPECT_GT(y(), 0) << "gives way while held";
  uikit::Release(250, 450);
  Frame(harness_, 120);
  EXPECT_NEAR(y(), 0, 0.001);
}

TEST_F(ScrollRectTest, InstantiatedViewScrollsItsOwnContent) {
  Build(1000, ScrollRect::MovementType::Clamped);
  GameObject* copy = GameObject::Instantiate(*scroll_->gameObject(), harness_.Find("Canvas"));
  Frame(harness_);
  auto* copyScroll = copy->GetComponent<ScrollRect>();
  ASSERT_NE(copyScroll->content(), nullptr);
  // The copy's content reference has to point at the copied child. If it still named the
  // original's content, the last check would see the original list move.
  EXPECT_EQ(copyScroll->content()->gameObject()->parent(), copy);
  copyScroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(copyScroll->content()->anchoredPosition().y, 600);
  EXPECT_EQ(y(), 0);
}

}  // namespace
