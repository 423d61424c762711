#pragma once

#include <memory>

#include "engine/Component.h"

class CardInfo;
class ScreenBuilder;
namespace DatabaseSkill {
class SkillData;
}
namespace engine {
class Image;
class Text;
}  // namespace engine

// The skill block of a hero card in the card detail panel: icon, name in
// the attribute's colour, cool-down and the description at the card's
// level.
class UI_SkillDetail : public engine::Component {
 public:
  engine::Image* icon = nullptr;
  engine::Text* textName = nullptr;
  engine::Text* textCoolTime = nullptr;
  engine::Text* textDescription = nullptr;
  std::shared_ptr<DatabaseSkill::SkillData> data;

  void Build(ScreenBuilder& ui);
  void Set(std::shared_ptr<DatabaseSkill::SkillData> skill, const CardInfo& cardItem);
};
