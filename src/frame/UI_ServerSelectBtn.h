#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class ScreenBuilder;

// One of the two save-slot buttons of the start-up scene: what the slot's
// local save holds (level and nickname) or the empty-slot text. The scene
// handles the tap.
class UI_ServerSelectBtn : public engine::Component {
 public:
  void Build(ScreenBuilder& ui);
  // A level below 0 is a slot without a save.
  void Set(int level, const std::string& displayName);
  // The slot number shown on the button (its scene text).
  void SetSlotTitle(const std::string& title);

  std::vector<engine::Color> stateColors;
  engine::Text* textSever = nullptr;
  engine::Text* stateTexts = nullptr;
  engine::Text* textNickname = nullptr;
  engine::Text* textSelectBtn = nullptr;
  engine::Button* button = nullptr;
};
