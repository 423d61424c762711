#pragma once

#include <array>

#include "autoplay/AutoPlayTask.h"

namespace engine {
class GameObject;
}

// The headless player reads each help page once, as a new player does when a screen opens
// to it: training, troop formation, equipment and collection, each when its menu is open. It
// opens the screen from the top bar, presses the screen's question button, closes the help
// and then the screen. Counts actions.helpPages. Rests a game minute and a half between pages.
class AutoPlay_Help : public AutoPlayTask {
 public:
  static constexpr float kRestSeconds = 90;
  static constexpr int kMaxWaits = 6;
  static constexpr int kPageCount = 4;

  std::string name() const override { return "help"; }
  bool Act(AutoPlayer& player) override;

 private:
  enum class Step { rest, open, question, close, leave };

  // The page's screen when it is shown, else null.
  static engine::GameObject* ShownScreen(int page);
  int NextPage() const;
  void Rest();

  Step step_ = Step::rest;
  float nextStart_ = 150;
  int page_ = -1;
  int waits_ = 0;
  std::array<bool, kPageCount> read_{};
};
