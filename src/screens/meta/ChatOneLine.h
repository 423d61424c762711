#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

class ScreenBuilder;
namespace engine {
class Text;
class Transform;
}  // namespace engine

// A one-line ticker for trying a scrolling announcement: a sample line in a
// content box that runs right to left across its background and starts
// again from the right. Nothing else in the game uses it.
class ChatOneLine : public engine::Component {
 public:
  static constexpr const char* kSample =
      "장비장비님이 장팔사모를 획득하셨습니다21312312312312312312331!";
  static constexpr float kStartGap = 100;
  static constexpr float kViewMargin = 24;

  // Units per second along x; negative runs left.
  float speed = -100;
  // Placed already run in, its start a margin inside the background (shown alone, not waiting
  // for the line to arrive).
  bool startInView = false;
  engine::Transform* background = nullptr;
  engine::Transform* content = nullptr;
  engine::Text* textContent = nullptr;

  void Build(ScreenBuilder& ui);
  bool isPlaced() const { return placed_; }
  float contentWidth() const;
  float backgroundWidth() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Routine IEPlace();

  bool placed_ = false;
};
