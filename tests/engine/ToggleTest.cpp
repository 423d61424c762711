/*
 * Checks toggles alone and in a group by tapping them and reading a shared log of their reports.
 * SetUp builds three toggles and a group but leaves them unconnected; a group test joins them
 * itself. The log keeps the order of reports across all toggles, which lets a test see which one
 * changed first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestKit.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace {

using engine::GameObject;
using engine::Toggle;
using uikit::MakeCanvas;
using uikit::MakeImage;
using uikit::Tap;

// Three toggles side by side at x 0, 100, 200 (each 80 wide, y 0..80), each
// with a check mark, and a log of what they report.
class ToggleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness_.BuildScene("Toggles", [&](engine::Scene&) {
      GameObject* root = MakeCanvas("Canvas", 0)->gameObject();
      group_ = root->AddComponent<engine::ToggleGroup>();
      for (int i = 0; i < 3; ++i) {
        engine::Image* box = MakeImage("Toggle" + std::to_string(i), root, {100.f * i, 0, 80, 80});
        Toggle* toggle = box->gameObject()->AddComponent<Toggle>();
        // The check mark is the toggle's graphic, whose enabled state has to follow isOn.
        toggle->SetGraphic(MakeImage("Check", box->gameObject(), {10, 10, 60, 60}));
        toggles_.push_back(toggle);
      }
    });
    for (int i = 0; i < 3; ++i)
      toggles_[i]->onValueChanged.AddListener(
          [this, i](bool on) { log_.push_back(std::to_string(i) + (on ? " on" : " off")); });
  }

  test::Harness harness_;
  engine::ToggleGroup* group_ = nullptr;
  std::vector<Toggle*> toggles_;
  std::vector<std::string> log_;
};

TEST_F(ToggleTest, ClickFlipsAndReports) {
  Tap(harness_, 40, 40);
  EXPECT_TRUE(toggles_[0]->isOn());
  EXPECT_TRUE(toggles_[0]->graphic()->enabled());
  Tap(harness_, 40, 40);
  EXPECT_FALSE(toggles_[0]->isOn());
  EXPECT_FALSE(toggles_[0]->graphic()->enabled());
  EXPECT_EQ(log_, (std::vector<std::string>{"0 on", "0 off"}));

  // The quiet setter still updates the check mark; only the report is left out, so the log stays
  // at two entries.
  toggles_[0]->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(toggles_[0]->graphic()->enabled());
  toggles_[0]->SetInteractable(false);
  Tap(harness_, 40, 40);
  EXPECT_TRUE(toggles_[0]->isOn());
  EXPECT_EQ(log_.size(), 2u);
}

TEST_F(ToggleTest, GroupKeepsOneOn) {
  for (Toggle* t : toggles_) t->SetGroup(group_);
  toggles_[0]->SetIsOn(true);
  Tap(harness_, 140, 40);
  // The toggle that was on is switched off, and says so, before the tapped one reports.
  EXPECT_EQ(log_, (std::vector<std::string>{"0 on", "0 off", "1 on"}));
  EXPECT_EQ(group_->ActiveToggles(), (std::vector<Toggle*>{toggles_[1]}));

  // The one that is on stays on when clicked, and says nothing.
  Tap(harness_, 140, 40);
  EXPECT_TRUE(toggles_[1]->isOn());
  EXPECT_EQ(log_.size(), 3u);

  // Now a click may switch off the last one that is on, leaving the group with none.
  group_->SetAllowSwitchOff(true);
  Tap(harness_, 140, 40);
  EXPECT_FALSE(group_->AnyTogglesOn());
}

TEST_F(ToggleTest, GroupIgnoresHiddenTogglesAndSwitchesAllOff) {
  for (Toggle* t : toggles_) t->SetGroup(group_);
  toggles_[2]->SetIsOn(true);
  // Hidden while on: it leaves the group's care, so switching on toggle 0 does not switch it off.
  toggles_[2]->gameObject()->SetActive(false);
  toggles_[0]->SetIsOn(true);
  EXPECT_TRUE(toggles_[2]->isOn()) << "inactive toggles are out of the group";
  // false asks for silence, so toggle 0 goes off without adding "0 off" to the log.
  group_->SetAllTogglesOff(false);
  EXPECT_FALSE(toggles_[0]->isOn());
  EXPECT_EQ(log_, (std::vector<std::string>{"2 on", "0 on"}));
}

}  // namespace
