#pragma once

#include "autoplay/AutoPlayTask.h"

// Opens the mail box now and then, receives everything waiting there, closes
// the reward and the box. Counts actions.mailReceived.
class AutoPlay_Mail : public AutoPlayTask {
 public:
  static constexpr float kInterval = 75;  // game seconds between visits
  static constexpr float kGiveUp = 25;

  std::string name() const override { return "mail"; }
  bool Act(AutoPlayer& player) override;

 private:
  enum class Step { Idle, Open, Receive, Close };
  void Finish(float now);

  Step step_ = Step::Idle;
  float next_ = 20;
  float started_ = 0;
  int pending_ = 0;
};
