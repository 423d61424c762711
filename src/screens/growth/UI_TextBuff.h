#pragma once

#include <string>

#include "engine/Component.h"

class ScreenBuilder;
namespace engine {
class Text;
}

// One line of a stat list: the stat's name and its value.
class UI_TextBuff : public engine::Component {
 public:
  engine::Text* textType = nullptr;
  engine::Text* textValue = nullptr;

  void Build(ScreenBuilder& ui);
  void Set(const std::string& type, const std::string& value);
};
