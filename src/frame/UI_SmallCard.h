#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Vec2.h"

class CardInfo;
class ScreenBuilder;
class UI_CardFace;
namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

// The small card tile of reward cells and skill-bar slots: a card face by
// id, or nothing, with a selection light, a label for the player's own card
// and a count text that the screens holding it drive.
class UI_SmallCard : public engine::Component {
 public:
  int orderNum = 0;
  int card_idx = 0;
  engine::Vec2 orderVector;
  engine::Transform* rtSlot = nullptr;
  engine::GameObject* goCardInner = nullptr;
  UI_CardFace* face = nullptr;
  engine::GameObject* lightForSelect = nullptr;
  engine::GameObject* textForMySelf = nullptr;
  engine::Text* textCount = nullptr;
  engine::Button* btn = nullptr;

  void Build(ScreenBuilder& ui);

  void SetCardByIdx(int idx);
  void SetCardByCardInfo(const CardInfo* info, bool isGray, bool isSlot);
  void SetOnClickAction(std::function<void()> action);
  void SetPosNum(int num);
  void SetCardCount() {}
};
