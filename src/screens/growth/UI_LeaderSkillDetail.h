#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"

class ScreenBuilder;
namespace DatabaseSkill {
class SkillData;
}
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// A skill block with its cool-down line and its tooltip filled from the
// skill row. Nothing in the game shows it; it is reached through the screen
// list (`--open UI_LeaderSkillDetail`).
class UI_LeaderSkillDetail : public engine::Component {
 public:
  engine::GameObject* goOn = nullptr;
  engine::GameObject* goOff = nullptr;
  engine::Image* icon = nullptr;
  engine::GameObject* filled = nullptr;
  engine::Text* textName = nullptr;
  engine::Text* textCoolTime = nullptr;
  engine::Text* textDescription = nullptr;
  std::shared_ptr<DatabaseSkill::SkillData> data;

  void Build(ScreenBuilder& ui);
  void Set(std::shared_ptr<DatabaseSkill::SkillData> skill);
  // The tooltip with its placeholders 1 to 9 filled; others stay as written.
  static std::string Tooltip(const DatabaseSkill::SkillData& skill, const std::string& text);
};
