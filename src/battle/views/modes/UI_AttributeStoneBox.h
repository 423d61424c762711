#pragma once

#include "core/BigInteger.h"
#include "engine/Component.h"
#include "player/E_Attribute.h"

class ScreenBuilder;
class UI_AttributeStonePanel;
namespace engine {
class Image;
class Text;
}  // namespace engine

// One element in the lobby's attribute-stone tab: its stone, its best score (the most stones
// destroyed in one won battle) and the button that enters its battle.
class UI_AttributeStoneBox : public engine::Component {
 public:
  E_Attribute type = E_Attribute::red;
  UI_AttributeStonePanel* panel = nullptr;

  engine::Text* textTitle = nullptr;
  engine::Image* imgStone = nullptr;
  engine::Text* textHighCount = nullptr;
  engine::GameObject* goEnterBtn = nullptr;
  engine::GameObject* goDisabledBtn = nullptr;
  int highScore = 0;
  BigInteger nowHp;
  int nowDrops = 0;

  void Build(ScreenBuilder& ui);
  void Set();
  void OnClickEnterBtn();
};
