#pragma once

#include <array>
#include <memory>

#include "engine/Component.h"
#include "player/E_InventoryItemType.h"

class HoldToRepeat;
class ScreenBuilder;
namespace DatabaseTreasure {
class TreasureData;
}
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One treasure or book row: picture, name, description, level, the bonus
// now and at the next level, the level-up chance and the copies, and the
// buttons of its state: level up (held to repeat), the unavailable and the
// maxed looks, the exchange of a maxed item's copy, and the sale of copies
// once the whole group is maxed.
class UI_TreasureBox : public engine::Component {
 public:
  enum Btn { kUnavailable = 0, kLevelUp = 1, kMaxed = 2, kMaxBtn = 3, kSell = 4 };

  engine::GameObject* goBlack = nullptr;
  engine::Text* textName = nullptr;
  engine::Image* imgIllust = nullptr;
  engine::Text* textLevel = nullptr;
  engine::Text* textDescription = nullptr;
  engine::Text* textCount = nullptr;
  std::array<engine::GameObject*, 5> btns{};
  std::array<engine::Text*, 2> textLevelUpCount{};
  engine::Text* textLevelUpRate = nullptr;
  engine::Text* textEffectNow = nullptr;
  engine::Text* textEffectNext = nullptr;
  engine::GameObject* goAlarm = nullptr;
  HoldToRepeat* holdRoutine = nullptr;

  int idx = 0;
  E_InventoryItemType type = E_InventoryItemType::treasure;
  std::shared_ptr<DatabaseTreasure::TreasureData> treasureData;
  // The last trigger ("LevelUp", "Swap").
  std::string lastTrigger;

  void Build(ScreenBuilder& ui);

  void SetTreasure(int idx, bool isAllMax, E_InventoryItemType type);
  // One try; false when refused, which ends holding.
  bool OnClickLevelUpBtn();
  void StopHoldRoutine();
  void OnClickMaxBtn();
  void OnClickSellBtn();
  void SetAniSwap();
};
