#pragma once

#include "autoplay/AutoPlayTask.h"

// Opens the settings now and then, saves the record to the server as a
// careful player does, and closes them. Counts actions.settingsVisits.
class AutoPlay_Settings : public AutoPlayTask {
 public:
  static constexpr float kInterval = 150;
  static constexpr float kGiveUp = 20;

  std::string name() const override { return "settings"; }
  bool Act(AutoPlayer& player) override;

 private:
  enum class Step { Idle, Save, Close };
  void Finish(float now);

  Step step_ = Step::Idle;
  float next_ = 65;
  float started_ = 0;
};
