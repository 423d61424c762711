#pragma once

#include "autoplay/AutoPlayTask.h"

// The headless player's draws and growth: about once a game minute, when it
// can afford a batch, it opens the gacha through the top bar, claims waiting
// level rewards, draws the kind it can best afford (in turn), watches the
// reveal and closes; then it combines and levels its weapons and horses and
// equips the best, and tries its treasures and books, all through their
// buttons. Nothing under --no-spend.
class AutoPlay_Gacha : public AutoPlayTask {
 public:
  static constexpr float kRestSeconds = 60;
  static constexpr float kGiveUpSeconds = 30;
  static constexpr int kLevelTaps = 6;

  std::string name() const override { return "gacha"; }
  bool Act(AutoPlayer& player) override;

 private:
  enum class Step { Idle, OpenGacha, Gacha, Reveal, OpenEquipment, Equipment, OpenTreasure, Treasure };

  bool Start(AutoPlayer& player);
  bool ActGacha(AutoPlayer& player);
  bool ActEquipment(AutoPlayer& player);
  bool ActTreasure(AutoPlayer& player);
  void Finish(AutoPlayer& player);
  void Go(Step step);

  Step step_ = Step::Idle;
  float nextStart_ = 20;
  float stepStarted_ = 0;
  int kindTurn_ = 0;
  int taps_ = 0;
  int tab_ = 0;
  int levelsBefore_ = 0;
  bool claimed_ = false;
};
