#pragma once

#include <array>

#include "battle/views/modes/UI_RaidRewardBox.h"
#include "frame/ModalScreen.h"

class ScreenBuilder;

// The raid's ranking reward bands, as the table lists them; shown from the raid tab. The bands
// are only shown: nothing in the game grants them.
class Popup_RaidRewardInfo : public ModalScreen {
 public:
  static constexpr int kBoxCount = 9;
  static constexpr int kSingleRank = 35;
  static constexpr int kRankRange = 36;
  static constexpr int kLastBand = 37;
  static constexpr int kTitle = 38;

  std::array<UI_RaidRewardBox, kBoxCount> box{};

  void Build(ScreenBuilder& ui);
  void Show();
  void OnClickClose();
  void OnBackKey() override { OnClickClose(); }

 private:
};
