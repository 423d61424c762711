#pragma once

#include <string>

#include "engine/Component.h"

class ScreenBuilder;
namespace engine {
class Text;
}

// One active collection bonus in the collection page's bonus list: the
// stat's name and its value as a percentage.
class UI_RelationBuffSet : public engine::Component {
 public:
  engine::Text* textTitle = nullptr;
  engine::Text* textValue = nullptr;

  void Build(ScreenBuilder& ui);
  void SetText(const std::string& title, float value);
  // 0.125 gives "12.50%".
  static std::string Percent(float value);
};
