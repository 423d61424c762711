#pragma once

#include <vector>

#include "core/InventoryItemInfo.h"
#include "engine/Component.h"

class ScreenBuilder;
class UI_LeftRewardItem;

// The drop ticker at the side of a battle screen: every pick-up is announced
// as a line; five line cells are reused, the newest at the bottom.
class UI_LeftRewardPanel : public engine::Component {
 public:
  static constexpr int itemCount = 5;

  std::vector<UI_LeftRewardItem*> items;
  float yInterval = 85;
  float yFirstPos = -40;

  void Build(ScreenBuilder& ui);
  void SetNewReward(const InventoryItemInfo& info);
};
