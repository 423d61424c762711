/*
 * Checks a slider's value rules, its fill and its pointer handling on one 400 wide track. SetUp
 * builds the slider and records each change report in heard_, so a test can compare what was set
 * with what was announced. Value, range and fill checks read their results at once, without a
 * frame; only pointer input needs frames to be delivered.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "UiTestKit.h"
#include "engine/ui/Slider.h"

namespace {

using engine::GameObject;
using engine::Slider;
using uikit::Frame;
using uikit::MakeCanvas;
using uikit::MakeImage;
using uikit::MakeRect;

// A slider over 100..500 x 100..140: a background, a fill area holding the
// fill, and the slider listening.
class SliderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness_.BuildScene("Slider", [&](engine::Scene&) {
      GameObject* root = MakeCanvas("Canvas", 0)->gameObject();
      engine::Image* background = MakeImage("Slider", root, {100, 100, 400, 40});
      slider_ = background->gameObject()->AddComponent<Slider>();
      GameObject* area = MakeRect("FillArea", background->gameObject(), {0, 0, 400, 40});
      fill_ = &MakeImage("Fill", area, {0, 0, 0, 0})->transform();
      // With no size of its own the fill is as large as its anchors span, so its width is 400
      // times the anchor distance.
      fill_->SetSizeDelta({0, 0});
      slider_->SetFillRect(fill_);
    });
    // Added after the fill is attached, so heard_ holds only what a test causes.
    slider_->onValueChanged.AddListener([this](float v) { heard_.push_back(v); });
  }

  test::Harness harness_;
  Slider* slider_ = nullptr;
  engine::Transform* fill_ = nullptr;
  std::vector<float> heard_;
};

TEST_F(SliderTest, SetValueNotifiesAndClampsWhileWithoutNotifyStaysQuiet) {
  slider_->SetValueWithoutNotify(0.3f);
  EXPECT_FLOAT_EQ(slider_->value(), 0.3f);
  EXPECT_TRUE(heard_.empty());

  slider_->SetValue(0.6f);
  slider_->SetValue(0.6f);  // unchanged: no second call
  slider_->SetValue(7);
  slider_->SetValue(-2);
  // 7 is clamped to 1 and -2 to 0 before the report, so listeners hear the stored value and not
  // the one asked for.
  EXPECT_EQ(heard_, (std::vector<float>{0.6f, 1, 0}));

  // The quiet setter clamps as well: 5 becomes 1.
  slider_->SetValueWithoutNotify(5);
  EXPECT_EQ(slider_->value(), 1);
  slider_->SetValue(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(slider_->value(), 1) << "not a number changes nothing";
  EXPECT_EQ(heard_.size(), 3u);
}

TEST_F(SliderTest, RangeAndWholeNumbers) {
  // The minimum passes the old maximum of 1 for a moment; once both are set, the value must lie at
  // the near end, 10.
  slider_->SetMinValue(10);
  slider_->SetMaxValue(20);
  EXPECT_EQ(slider_->value(), 10) << "pulled into the new range";
  slider_->SetWholeNumbers(true);
  slider_->SetValue(14.6f);
  EXPECT_EQ(slider_->value(), 15);
  // 14.6 was rounded to 15, and (15 - 10) / (20 - 10) = 0.5.
  EXPECT_FLOAT_EQ(slider_->normalizedValue(), 0.5f);
  // 10 + 0.26 * 10 = 12.6, which whole numbers round to 13.
  slider_->SetNormalizedValue(0.26f);
  EXPECT_EQ(slider_->value(), 13);
}

TEST_F(SliderTest, FillFollowsTheValue) {
  slider_->SetValueWithoutNotify(0.25f);
  EXPECT_EQ(fill_->anchorMin(), engine::Vec2(0, 0));
  EXPECT_EQ(fill_->anchorMax(), engine::Vec2(0.25f, 1));
  EXPECT_FLOAT_EQ(fill_->worldRect().width, 100);
  // Turning the direction moves the fill at once and keeps the value: it now spans 1 - 0.25 = 0.75
  // to 1.
  slider_->SetDirection(Slider::Direction::RightToLeft);
  EXPECT_EQ(fill_->anchorMin(), engine::Vec2(0.75f, 0));
  EXPECT_EQ(fill_->anchorMax(), engine::Vec2(1, 1));
}

TEST_F(SliderTest, PressAndDragSetTheValueAlongTheTrack) {
  // The track starts at x = 100, so (200 - 100) / 400 = 0.25; the move to 203 gives 103 / 400 =
  // 0.2575.
  uikit::Press(200, 120);
  Frame(harness_);
  EXPECT_FLOAT_EQ(slider_->value(), 0.25f);
  uikit::Move(203, 120);  // follows at once, no drag threshold
  Frame(harness_);
  EXPECT_NEAR(slider_->value(), 0.2575f, 1e-5);
  // The pointer has left the slider in both directions, yet the drag still counts: 800 / 400 = 2
  // is clamped to 1.
  uikit::Move(900, 300);  // beyond the end
  Frame(harness_);
  EXPECT_EQ(slider_->value(), 1);
  uikit::Release(900, 300);
  Frame(harness_);
  // One report for the press and one for each of the two moves; the release adds none.
  EXPECT_EQ(heard_.size(), 3u);

  slider_->SetInteractable(false);
  uikit::Tap(harness_, 150, 120);
  EXPECT_EQ(slider_->value(), 1);
}

}  // namespace
