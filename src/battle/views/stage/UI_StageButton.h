#pragma once

#include <vector>

#include "engine/Component.h"

class ScreenBuilder;
namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

// One stage of the opened chapter in the stage select: its boss, number, gold and experience
// per kill and its equipment drop; startable only when it is not beyond the highest stage.
class UI_StageButton : public engine::Component {
 public:
  engine::Transform* rt = nullptr;
  int stageNum = 0;
  engine::Image* imgAttribute = nullptr;
  engine::Image* imgIllust = nullptr;
  engine::Text* textName = nullptr;
  engine::Text* textStage = nullptr;
  engine::Text* textGold = nullptr;
  engine::Text* textExp = nullptr;
  engine::Image* imgEquipment = nullptr;
  engine::Text* textEquipment = nullptr;
  engine::Image* imgButton = nullptr;
  engine::Text* textButton = nullptr;
  engine::Button* btn = nullptr;
  bool isEnterable = false;

  void Build(ScreenBuilder& ui);
  void Set(int chapterNum, int stageNum);
  void OnClick();
};
