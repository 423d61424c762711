#pragma once

#include "autoplay/AutoPlayTask.h"

// Opens the chat panel from the left bar now and then, writes a short line
// and sends it, then closes the panel. Counts actions.chatLines.
class AutoPlay_Chat : public AutoPlayTask {
 public:
  static constexpr float kInterval = 120;
  static constexpr float kGiveUp = 15;

  std::string name() const override { return "chat"; }
  bool Act(AutoPlayer& player) override;

 private:
  enum class Step { Idle, Focus, Type, Send, Close };
  void Finish(float now);

  Step step_ = Step::Idle;
  float next_ = 50;
  float started_ = 0;
  int lines_ = 0;
};
