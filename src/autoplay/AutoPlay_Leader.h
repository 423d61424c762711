#pragma once

#include "autoplay/AutoPlayTask.h"

class Popup_TroopFormationNew;

// The headless player's leader care in the troop formation: when the main quest asks for
// another leader it opens the formation and presses that leader's card; when the quest asks
// for the element chart (and once on its first visit, as a curious player does) it opens the
// chart and closes it again; then it closes the formation. Counts actions.leaderChanges and
// actions.typeInfoViews. Rests a game minute between visits.
class AutoPlay_Leader : public AutoPlayTask {
 public:
  static constexpr float kRestSeconds = 60;
  static constexpr int kMaxWaits = 6;

  std::string name() const override { return "leader"; }
  bool Act(AutoPlayer& player) override;

 private:
  enum class Step { rest, open, leader, chart, closeChart, close };

  bool Open(AutoPlayer& player);
  bool ChooseLeader(AutoPlayer& player, Popup_TroopFormationNew& troop);
  bool OpenChart(AutoPlayer& player, Popup_TroopFormationNew& troop);
  void Rest();

  Step step_ = Step::rest;
  float nextStart_ = 90;
  int waits_ = 0;
  bool chartSeen_ = false;
  bool leaderPressed_ = false;
};
