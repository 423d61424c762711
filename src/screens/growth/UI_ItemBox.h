#pragma once

#include <array>

#include "engine/Component.h"
#include "player/E_InventoryItemType.h"

class ScreenBuilder;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One weapon or horse cell: its picture on the background of its grade, the
// rank, the level when owned, the upgrade stars, the copies gauge towards a
// compound, the equipped or upgrade-needed mark, the new-item badge, the
// selection frame and the cover of an item not owned. Collection rows and
// the ranking's user detail show it without the record's details.
class UI_ItemBox : public engine::Component {
 public:
  bool isCollection = false;
  engine::Image* imgIllust = nullptr;
  engine::Image* imgBoxBackground = nullptr;
  engine::Text* textLevel = nullptr;
  engine::Text* textRank = nullptr;
  engine::GameObject* goEquipped = nullptr;
  std::array<engine::GameObject*, 2> goStateText{};
  engine::Image* imgCountFilled = nullptr;
  engine::Text* textCount = nullptr;
  engine::GameObject* btn = nullptr;
  engine::GameObject* goHighlight = nullptr;
  engine::GameObject* shadow = nullptr;
  engine::GameObject* goAlarm = nullptr;
  std::array<engine::GameObject*, 5> goStars{};

  int idx = 0;
  E_InventoryItemType type = E_InventoryItemType::weapon;
  bool isOn = false;

  void Build(ScreenBuilder& ui);

  void SetWeapon(int idx) { Set(idx); }
  void SetHorse(int idx) { Set(idx); }
  void SetWithoutInfo(int idx, int starCount);
  void SetNeedEnforcement(bool isNeed);
  void PlayCompoundAni();
  void SetHighLight(bool isOn);
  void OnClickItemBtn();

 private:
  void Set(int idx);
  void SetLook(int idx);
};
