#pragma once

#include "engine/Component.h"

class ScreenBuilder;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// A skill's icon as the skill lists show it: the picture, its level, a mark for the one picked
// and one for a skill at its top level. It holds the parts; whoever shows it fills them.
class UI_SkillIcon : public engine::Component {
 public:
  engine::Image* imgSkill = nullptr;
  engine::Text* textSkillLevel = nullptr;
  engine::GameObject* goClicked = nullptr;
  engine::GameObject* goLevelMax = nullptr;

  void Build(ScreenBuilder& ui);
};
