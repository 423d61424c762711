#pragma once

#include "autoplay/AutoPlayTask.h"

namespace engine {
class GameObject;
}

// Claims finished quests as a player does when the top bar's quest badge
// lights: opens the quest screen, claims every ready row of the repeatable
// tab and then of the daily tab, and closes it.
class AutoPlay_Quests : public AutoPlayTask {
 public:
  static constexpr float kPause = 30;  // game seconds between looks at the badge

  std::string name() const override { return "quests"; }
  bool Act(AutoPlayer& player) override;

 private:
  enum class Step { Idle, Normal, Daily };
  Step step_ = Step::Idle;
  float lastVisit_ = 0;
  engine::GameObject* pressed_ = nullptr;  // the claim button pressed last
};
