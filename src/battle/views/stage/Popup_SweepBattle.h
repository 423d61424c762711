#pragma once

#include <array>
#include <vector>

#include "core/InventoryItemInfo.h"
#include "frame/ModalScreen.h"

class ScreenBuilder;
class UI_RewardItem;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The daily sweep dialog: what one sweep of the highest stage pays, and the button of the
// day's mode (a free sweep after an advertisement, or a bought one at the day's price).
class Popup_SweepBattle : public ModalScreen {
 public:
  static constexpr int kCellCount = 10;
  static constexpr int kAdDescription = 120005;
  static constexpr int kAdTop = 120002;
  static constexpr int kDiaTop = 120006;
  static constexpr int kDayCount = 90050;
  static constexpr int kRewardTitle = 120004;
  static constexpr int kNoAd = 90062;
  static constexpr int kNoDiamonds = 60016;

  static Popup_SweepBattle* Instance() { return instance_; }

  std::vector<UI_RewardItem*> rewards;
  std::array<engine::GameObject*, 2> goBtns{};
  engine::Text* textPrice = nullptr;
  engine::Text* textTopDescription = nullptr;
  engine::Text* textDescription = nullptr;
  std::vector<InventoryItemInfo> rewardInfos;

  void Build(ScreenBuilder& ui);
  void Show();
  void Refresh();
  void OnClickSweepBtn();
  void PlaySweepBattle(bool isAd);
  void OnClickCloseBtn();
  void OnBackKey() override { OnClickCloseBtn(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline Popup_SweepBattle* instance_ = nullptr;
};
