#pragma once

#include <array>

#include "engine/Component.h"
#include "player/E_Gacha.h"

class ScreenBuilder;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One kind panel of the gacha screen: the kind's title with its gacha level,
// the level gauge, the badge for unclaimed level rewards, the information
// button, and the three draw buttons with their diamond prices.
class UI_GachaItem : public engine::Component {
 public:
  E_Gacha type = E_Gacha::card;
  engine::Text* textTitle = nullptr;
  std::array<engine::Text*, 3> textPrices{};
  std::array<engine::Text*, 3> textCounts{};
  std::array<engine::GameObject*, 3> btnDraws{};
  engine::GameObject* btnInfo = nullptr;
  engine::GameObject* goAlarm = nullptr;
  engine::GameObject* goGauge = nullptr;
  engine::Image* imgGaugeFilled = nullptr;
  engine::Image* imgIcon = nullptr;

  void Build(ScreenBuilder& ui);

  void Set(E_Gacha type);
  void OnClickGachaBtn(int order);
  void OnClickInfoBtn();
  // The short pop when a draw of this kind is accepted.
  void PlayShow();
};
