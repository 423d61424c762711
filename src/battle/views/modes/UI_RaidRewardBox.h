#pragma once

namespace engine {
class Text;
}

// One row of the raid's reward bands: the ranks it covers and the amount.
class UI_RaidRewardBox {
 public:
  engine::Text* textOrder = nullptr;
  engine::Text* textReward = nullptr;
};
