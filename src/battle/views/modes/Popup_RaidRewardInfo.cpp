/*
 * Builds a window of nine hidden rows once, then at each opening fills and reveals as many as the
 * reward table can supply. Build has to run before Show, because Show writes through the text
 * pointers that Build binds. Show and OnClickClose are a pair around the top canvas's currency
 * parent: the first switches it off, the second on again, and both the button and the back key
 * leave through OnClickClose.
 */
#include "battle/views/modes/Popup_RaidRewardInfo.h"

#include "core/ExtensionMethods.h"
#include "data/DatabaseStage/RaidRewardData.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "frame/Navigations.h"
#include "frame/Navigation_TopCanvas.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

namespace {

// Replaces the first occurrence of the key only; a text without the key comes back unchanged.
std::string Fill(std::string text, const std::string& key, const std::string& value) {
  size_t at = text.find(key);
  if (at != std::string::npos) text.replace(at, key.size(), value);
  return text;
}

}  // namespace

void Popup_RaidRewardInfo::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center).Size(640, 620).Title(FrameText::Get(kTitle)).Children([&] {
    ui.Column("Boxes").Fill(24, 80, 24, 110).Spacing(6).Children([&] {
      for (int i = 0; i < kBoxCount; ++i) {
        std::string n = std::to_string(i);
        ui.Panel("Box" + n).Size(592, 42).Active(false).Children([&] {
          ui.Label("Order", "").At(UiAlign::Left, 16, 0).Size(300, 40)
              .Align(engine::TextAnchor::MiddleLeft).Bind("textOrder" + n, box[i].textOrder);
          ui.Image("Icon", "icon_dia").At(UiAlign::Right, -150, 0).Size(30, 30);
          ui.Label("Reward", "").At(UiAlign::Right, -16, 0).Size(130, 40)
              .Align(engine::TextAnchor::MiddleRight).TextColor(Palette::Gold())
              .Bind("textReward" + n, box[i].textReward);
        });
      }
    });
    ui.Button("CloseBtn", FrameText::Get(90001), ButtonStyle::Gold).At(UiAlign::Bottom, 0, 20)
        .Size(240, 72).OnClick([this] { OnClickClose(); });
  });
}

void Popup_RaidRewardInfo::Show() {
  OpenModal({.tap = true});
  if (Navigation_TopCanvas* top = Navigations::top()) top->SetCurrencyParent(false);
  const auto& rows = DatabaseStage::RaidRewardData::RaidRewardDataList;
  // Bounded by both lists: five table rows leave the last four boxes hidden, and a tenth row would
  // not be shown.
  for (size_t i = 0; i < box.size() && i < rows.size(); ++i) {
    const auto& row = rows[i];
    // The label's parent is its box, which Build left inactive.
    box[i].textOrder->gameObject()->parent()->SetActive(true);
    std::string order;
    // The table's last row takes a fixed text with no numbers filled in. Before it, a row of 4 to
    // 10 fills {0} with 4 and {1} with 10, while 1 to 1 needs only {0}.
    if (i + 1 == rows.size())
      order = FrameText::Get(kLastBand);
    else if (row->ranking_min == row->ranking_max)
      order = Fill(FrameText::Get(kSingleRank), "{0}", std::to_string(row->ranking_min));
    else
      order = Fill(Fill(FrameText::Get(kRankRange), "{0}", std::to_string(row->ranking_min)), "{1}",
                   std::to_string(row->ranking_max));
    box[i].textOrder->SetText(order);
    box[i].textReward->SetText(ExtensionMethods::GroupThousands(std::to_string(row->reward_amount)));
  }
}

void Popup_RaidRewardInfo::OnClickClose() {
  if (Navigation_TopCanvas* top = Navigations::top()) top->SetCurrencyParent(true);
  CloseModal();
}
