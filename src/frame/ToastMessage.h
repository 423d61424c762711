#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

// One toast line: a short message that shows for a while on the game clock
// and then hides itself. The popup manager owns four and stacks them, the
// newest at position 0 and older ones 100 units higher each.
class ToastMessage : public engine::Component {
 public:
  static constexpr float kLineStep = 100;

  engine::Text* textToast = nullptr;
  engine::Transform* rt = nullptr;
  int num = 0;
  float endTime = 0;
  // Times "Show" was triggered (the pop-in of the line).
  int showCount = 0;

  void Build(class ScreenBuilder& ui);
  void ShowToast(const std::string& msg, float duration);
  void SetPos(int num);

 protected:
  void Update() override;
};
