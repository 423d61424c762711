#pragma once

#include "autoplay/AutoPlayTask.h"

class AutoPlayer;

// The headless player's shop round: it answers the greeting at the first
// stage (idle reward, attendance), and every few game minutes switches on
// the ad buffs that are ready (free ones or with the stand-in video), takes
// the diamond video when it is ready, claims the battle-pass rewards and,
// when it may spend, buys one product it can afford within the store's
// limits. Counts actions.attendance, idleReward, adBuffs, diamondVideos,
// passClaims and purchases.
class AutoPlay_Store : public AutoPlayTask {
 public:
  static constexpr float kRoundInterval = 90;  // game seconds between two rounds

  std::string name() const override { return "store"; }
  bool Act(AutoPlayer& player) override;

 private:
  enum class Step { AdBuffs, DiamondVideo, BattlePass, Store, Done };

  bool AnswerGreeting(AutoPlayer& player);
  bool PlayAdBuffs(AutoPlayer& player);
  bool PlayDiamondVideo(AutoPlayer& player);
  bool PlayBattlePass(AutoPlayer& player);
  bool PlayStore(AutoPlayer& player);
  bool Next(Step step);

  Step step_ = Step::Done;
  float nextRound_ = 20;
  int tries_ = 0;
  int waitingBox_ = -1;      // the ad-buff box tapped last, until it runs
  int familyTab_ = 0;        // the battle-pass family being claimed
  int storeTab_ = 0;
  bool bought_ = false;
  bool idleCounted_ = false;
  bool attendanceCounted_ = false;
  bool diaWatched_ = false;
};
