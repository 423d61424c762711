#pragma once

#include "engine/Component.h"

class CardInfo;
class LeaderInfo;
class ScreenBuilder;
class UI_CardFace;
namespace DatabaseCard {
class CardData;
}
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The large card: a leader as the player's own (level and tier stars), a
// leader row, an owned hero or a hero not yet owned (shadowed), with the
// check and entry marks of the troop's chosen leader.
class UI_BigCard : public engine::Component {
 public:
  engine::Transform* rtSlot = nullptr;
  engine::GameObject* goCardInner = nullptr;
  UI_CardFace* face = nullptr;
  engine::GameObject* goCheck = nullptr;
  engine::GameObject* goEntry = nullptr;
  engine::GameObject* goShadow = nullptr;
  int levelUps = 0;  // "LevelUp" triggers fired, for the look and tests

  void Build(ScreenBuilder& ui);

  void SetCard(const LeaderInfo& info, bool isOn);
  void SetCardByLeaderIdx(int idx, int starCount);
  void SetCardByInventoryItem(const CardInfo& item, bool isOn);
  void SetCardNo(const DatabaseCard::CardData& cardData);
  void SetStars(int count);
  void SetCheck(bool isOn);
  void SetLevelUp() { ++levelUps; }
  void SetAwakeUp(int) {}
};
