/*
 * Announces a level change with the old level, the new one and the rewards paid. Build makes three
 * rows of digit labels and a fixed set of reward cells, and Show fills them through SetNum, which
 * splits a number into one label per digit and hides the rest. Show also notes the opening time,
 * and OnClickClose ignores clicks until the popup has been up for a minimum time.
 */
#include "screens/growth/Popup_LevelUp.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "screens/growth/GrowthText.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_RewardItem.h"

namespace {

// Makes one row of four digit labels and binds them into `digits`. The row width scales with the
// text size: 96 gives 240, just enough for four digits of 59.52 each, and 44 gives 110.
void DigitRow(ScreenBuilder& ui, const std::string& name, std::array<engine::Text*, 4>& digits,
              int size, engine::Color color, const std::string& member) {
  ui.Row(name).Size(60.0f * 4 * size / 96, size * 1.2f).ChildAlign(engine::TextAnchor::MiddleCenter)
      .Children([&] {
        for (int i = 0; i < Popup_LevelUp::kDigits; ++i)
          ui.Label("Digit" + std::to_string(i), "0", size).Size(size * 0.62f, size * 1.2f).Bold()
              .TextColor(color).Bind(member + std::to_string(i), digits[i]);
      });
}

}  // namespace

void Popup_LevelUp::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center).Size(820, 660).Title(FrameText::Get(GrowthText::kLevelUpTitle))
      .Children([&] {
        ui.Object("Level").At(UiAlign::Top, 0, -120).Size(400, 130).Bind("rtLevel", rtLevel)
            .Children([&] { DigitRow(ui, "A", imgA, 96, Palette::Gold(), "imgA"); });
        ui.Row("Step").At(UiAlign::Top, 0, -240).Size(400, 60).Spacing(16)
            .ChildAlign(engine::TextAnchor::MiddleCenter).Children([&] {
              DigitRow(ui, "B", imgB, 44, Palette::Muted(), "imgB");
              ui.Label("Arrow", "▶", 36).Size(50, 56).TextColor(Palette::Text());
              DigitRow(ui, "C", imgC, 44, Palette::Good(), "imgC");
            });
        ui.Label("RewardsLabel", FrameText::Get(GrowthText::kRewardsPaid), Palette::kSmallSize)
            .At(UiAlign::Top, 0, -306).Size(400, 30).TextColor(Palette::Muted());
        ui.Row("Rewards").At(UiAlign::Top, 0, -342).Size(780, 150).Spacing(10)
            .ChildAlign(engine::TextAnchor::MiddleCenter).Children([&] {
              for (int i = 0; i < kRewardCells; ++i)
                rewardItems.push_back(ui.Widget<UI_RewardItem>("Reward" + std::to_string(i))
                                          .Size(120, 150).object()->GetComponent<UI_RewardItem>());
            });
        ui.Button("CloseBtn", FrameText::Get(90001), ButtonStyle::Gold).At(UiAlign::Bottom, 0, 22)
            .Size(260, 76).OnClick([this] { OnClickClose(); }).Bind("closeBtn", closeBtn);
      });
}

// Counts the digits to show, from 1 to 4. Zero still takes one digit, and anything from 1000 up
// gives 4 because there are only four labels.
int Popup_LevelUp::GetDigit(int num) {
  if (num < 10) return 1;
  if (num < 100) return 2;
  if (num < 1000) return 3;
  return 4;
}

// Returns the digit at place k, counted from the ones: for 472, k = 0 gives 2 and k = 2 gives 4.
// The range check keeps k inside the table of powers.
int Popup_LevelUp::GetNum(int num, int k) {
  static constexpr int kPowers[] = {1, 10, 100, 1000};
  if (k < 0 || k > 3) return 0;
  return (num / kPowers[k]) % 10;
}

// Writes the number from the left without leading zeros. For 472 there are 3 digits, so labels 0,
// 1 and 2 read places 2, 1 and 0 and show 4, 7 and 2, while the fourth is hidden. Negative numbers
// show as 0, and the labels have room for numbers up to 9999.
void Popup_LevelUp::SetNum(const std::array<engine::Text*, kDigits>& images, int num) {
  if (num < 0) num = 0;
  int digits = GetDigit(num);
  for (int k = 0; k < kDigits; ++k) {
    images[k]->gameObject()->SetActive(k < digits);
    if (k < digits) images[k]->SetText(std::to_string(GetNum(num, digits - 1 - k)));
  }
}

void Popup_LevelUp::Show(int oldLevel, int newLevel, const std::vector<InventoryItemInfo>& rewards) {
  // When the gate refuses, nothing is opened or changed.
  if (!PassGate()) return;
  OpenModal({.tap = true});
  // Unscaled time keeps the minimum open time the same when the game is paused or running at
  // another speed.
  openTime = engine::Time::unscaledTimeAsDouble();
  // The new level appears twice: large at the top, and again after the arrow next to the old one.
  SetNum(imgA, newLevel);
  SetNum(imgB, oldLevel);
  SetNum(imgC, newLevel);
  for (int i = 0; i < static_cast<int>(rewardItems.size()); ++i) {
    // Spare cells are hidden, so three rewards light the first three. Rewards beyond the number of
    // cells are not shown.
    bool used = i < static_cast<int>(rewards.size());
    rewardItems[i]->gameObject()->SetActive(used);
    if (used) rewardItems[i]->SetData(rewards[i]);
  }
}

void Popup_LevelUp::OnClickClose() {
  // A click that lands just as the popup appears is dropped without a sound or message; the player
  // has to click again once the time is up.
  if (engine::Time::unscaledTimeAsDouble() < openTime + kMinOpenSeconds) return;
  CloseModal();
}
