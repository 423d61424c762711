#pragma once

#include <memory>
#include <string>

#include "data/E_Grade.h"
#include "engine/Component.h"

class ScreenBuilder;
namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

// One level reward of a gacha kind: the level, the reward (an item icon with
// its rank and amount, or a grade of random hero cards) and its state:
// claimed (a check), claimable (lit in the grade's colour) or not reached.
class UI_GachaLevelRewardBox : public engine::Component {
 public:
  engine::Image* imgIcon = nullptr;
  engine::Image* imgBox = nullptr;
  engine::Image* imgCheck = nullptr;
  engine::Text* textLevel = nullptr;
  engine::Text* textGrade = nullptr;
  engine::Text* textInner = nullptr;
  // "SetCheck", "SetTarget{grade}" or "SetOff": the state last shown.
  std::string state;

  void Build(ScreenBuilder& ui);

  void SetCard(int level, bool isReceived, bool isTarget, E_Grade grade,
               const std::string& infoText, int count);
  void SetEquip(int level, bool isReceived, bool isTarget, E_Grade grade,
                std::shared_ptr<const engine::Sprite> icon, const std::string& infoText);

 private:
  void SetState(bool isReceived, bool isTarget, E_Grade grade);
};
