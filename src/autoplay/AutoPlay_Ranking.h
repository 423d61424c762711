#pragma once

#include "autoplay/AutoPlayTask.h"

// Reads the stage ranking now and then and opens the troop of a ranked
// player (another one when there is one), then closes both with the back
// key. Counts actions.rankingViews and actions.rankingTroops.
class AutoPlay_Ranking : public AutoPlayTask {
 public:
  static constexpr float kInterval = 90;
  static constexpr float kGiveUp = 20;

  std::string name() const override { return "ranking"; }
  bool Act(AutoPlayer& player) override;

 private:
  enum class Step { Idle, Open, Detail, Close };
  void Finish(float now);

  Step step_ = Step::Idle;
  float next_ = 35;
  float started_ = 0;
};
