#pragma once

#include <functional>
#include <vector>

#include "core/InventoryItemInfo.h"
#include "frame/ModalScreen.h"

class ScreenBuilder;
class UI_RewardItem;
namespace engine {
class Text;
}

// A collection's reward list with a close action. Nothing in the game opens
// it; it is built and registered so it can be shown and tested.
class Popup_Collection_Reward : public ModalScreen {
 public:
  static constexpr int kCellCount = 5;

  engine::Text* textDescription = nullptr;
  std::vector<UI_RewardItem*> rewardItems;
  std::function<void()> onClose;

  void Build(ScreenBuilder& ui);
  void Show(const std::vector<InventoryItemInfo>& items, std::function<void()> close);
  void OnClickCloseBtn();
  void OnBackKey() override { OnClickCloseBtn(); }
};
