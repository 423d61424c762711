#pragma once

#include <string>

#include "engine/Component.h"

class ScreenBuilder;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One level line of a collection's bonus table, marked for the level the
// collection stands at.
class UI_RelationBuffSetInPopup : public engine::Component {
 public:
  engine::Image* imgBackgroundAwakenUp = nullptr;
  engine::Image* imgBackgroundDescription = nullptr;
  engine::GameObject* goCheck = nullptr;
  engine::Text* textDescription = nullptr;

  void Build(ScreenBuilder& ui);
  void SetText(bool isChecked, const std::string& description);
};
