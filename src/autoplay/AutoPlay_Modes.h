#pragma once

#include "autoplay/AutoPlayTask.h"

// The headless player's special battles: the raid through the lobby's raid tab and start
// button, played to its result and back; then, once each, the stage select (the stage being
// played chosen again) and the sweep. It waits a game minute between rounds so the stage
// battle runs in between.
class AutoPlay_Modes : public AutoPlayTask {
 public:
  static constexpr float kRestSeconds = 60;

  std::string name() const override { return "modes"; }
  bool Act(AutoPlayer& player) override;

 private:
  enum class Step { idle, lobby, raidTab, raid, back, stageSelect, sweep, sweepReward };
  bool StartRound(AutoPlayer& player);
  bool Lobby(AutoPlayer& player);
  bool RaidTab(AutoPlayer& player);
  bool Raid(AutoPlayer& player);
  bool Back(AutoPlayer& player);
  bool StageSelect(AutoPlayer& player);
  bool Sweep(AutoPlayer& player);
  bool SweepReward(AutoPlayer& player);
  void Rest();

  Step step_ = Step::idle;
  float nextRound_ = 20;
  float stepSince_ = 0;
  bool stageSelectDone_ = false;
  bool sweepDone_ = false;
};
