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
class Transform;
}  // namespace engine

// The celebration of a player level-up: the new level in large digits, the
// step from the old level to the new one, and the rewards already paid. It
// stays at least 1.5 s before a press or the back key closes it.
class Popup_LevelUp : public ModalScreen {
 public:
  static constexpr int kDigits = 4;
  static constexpr int kRewardCells = 5;
  static constexpr double kMinOpenSeconds = 1.5;

  std::array<engine::Text*, kDigits> imgA{};
  std::array<engine::Text*, kDigits> imgB{};
  std::array<engine::Text*, kDigits> imgC{};
  std::vector<UI_RewardItem*> rewardItems;
  engine::Transform* rtLevel = nullptr;
  engine::GameObject* closeBtn = nullptr;
  double openTime = 0;

  void Build(ScreenBuilder& ui);

  void Show(int oldLevel, int newLevel, const std::vector<InventoryItemInfo>& rewards);
  void OnClickClose();
  void OnBackKey() override { OnClickClose(); }

  // Digits shown for a level: 1 below 10, 2 below 100, 3 below 1000, else 4.
  static int GetDigit(int num);
  // Digit k counted from the ones (k 0 to 3).
  static int GetNum(int num, int k);
  // The last GetDigit(num) digits of num into the images, leftmost first.
  static void SetNum(const std::array<engine::Text*, kDigits>& images, int num);

 private:
};
