#pragma once

#include "autoplay/AutoPlayTask.h"

class Popup_Training;
class UI_TrainingItem;

// Trains as a sensible new player does between stages: opens training from
// the top bar, buys the level the main quest asks for first, else the
// cheapest level that costs under a share of the gold, spends stat points
// on growth, rolls stamps with spare dice (locking good ones first), and
// closes again; then lets the battle run a while. Under --no-spend it only
// buys the level or spends the points the main quest waits for, which the
// game's progress needs.
class AutoPlay_Training : public AutoPlayTask {
 public:
  static constexpr float kPause = 45;        // game seconds between visits
  static constexpr float kQuestPause = 8;    // while the main quest asks for training
  static constexpr int kLevelsPerVisit = 12;
  // Gold buys little but training, so a level may take all of it.
  static constexpr float kGoldShare = 1.0f;  // the most of the gold one level may cost
  static constexpr int kDiceReserve = 20;    // dice kept back; stamps are rolled above it
  static constexpr int kRollsPerVisit = 3;

  std::string name() const override { return "training"; }
  bool Act(AutoPlayer& player) override;

 private:
  enum class Step { Idle, Training, Growth, Stamps };
  // The row to buy next on the shown tab, or null; without spending only the main quest's.
  UI_TrainingItem* Pick(Popup_Training& popup, bool spending) const;
  bool Finish(AutoPlayer& player, Popup_Training* popup);
  // One step on the stamp tab: lock a good stamp or roll; false when done.
  bool RollStamps(AutoPlayer& player, Popup_Training& popup);

  Step step_ = Step::Idle;
  float lastVisit_ = -kPause + 20;  // the first visit after 20 s
  int bought_ = 0;
  int rolls_ = 0;
  UI_TrainingItem* last_ = nullptr;
  int lastLevel_ = 0;
};
