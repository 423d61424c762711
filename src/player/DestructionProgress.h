#pragma once

#include "core/BigInteger.h"
#include "core/DateTime.h"
#include "player/DestructionUserInfo.h"
#include "player/E_Currency.h"
#include "player/E_Destruction.h"

class UserInfoUser;

// The destruction battles' progress on the player record: the plays of a Korean calendar day
// (each win and each sweep counts and stamps the day, so the allowance holds whatever the
// player uses), resets of that allowance bought for diamonds, the best reward and stage a win
// raises, and the sweep that pays the best reward again for one Scroll. The Scroll is spent,
// and its spend logged, only when a win or a sweep really takes it. Refusals come back as the
// text id of their toast and change nothing; every change saves the record at once.
class DestructionProgress {
 public:
  static constexpr int kNoScroll = 50022;
  static constexpr int kNeverWon = 50043;
  static constexpr int kNoPlaysLeft = 50044;
  static constexpr int kNoDiamonds = 50021;
  static constexpr int kNoResetsLeft = 50016;
  static constexpr int kResetDone = 50020;
  static constexpr int kLastStage = 20019;
  static constexpr int kClearFirst = 50032;

  // CommonData, truncated to integers.
  static int DailyCount();
  static int ResetCount();
  // The diamonds of the next reset after todayInitCount bought today; the largest int once
  // five are bought.
  static int ResetPrice(int todayInitCount);
  // Highest stage the lobby offers: the stage after the best won, within the table.
  static int MaxStage(const DestructionUserInfo& info, int realMaxStage);

  static DestructionUserInfo& Info(UserInfoUser& user, E_Destruction kind);
  // Clears the day's counters when the last counted use lies on another Korean day.
  static void RefreshPlayDate(DestructionUserInfo& info, const DateTime& now);
  static bool HasPlaysLeft(const DestructionUserInfo& info);

  // Entry into a battle: 0 when it may start (the entry and the stage are remembered), else
  // the refusal. Needs a Scroll in hand, a play left today and an offered stage.
  static int Enter(UserInfoUser& user, E_Destruction kind, int stageNum, const DateTime& now);
  // A win's reward: kills times the worth of one kill, in full.
  static BigInteger Reward(int killCount, int dropAmount);
  // Raises the best reward and, past the best stage, the best and the offered stage.
  static void RaiseBest(DestructionUserInfo& info, int stageNum, const BigInteger& reward);
  // Pays a win: quests counted, the reward credited, one Scroll spent and logged, the play
  // counted, the record saved at once.
  static void PayWin(UserInfoUser& user, E_Destruction kind, const BigInteger& reward,
                     const DateTime& now);

  struct SweepResult {
    int refusal = 0;
    E_Currency item = E_Currency::Gold;
    BigInteger amount;
  };
  // Takes the kind's best reward again: credited, quests counted, one Scroll spent and logged,
  // the play counted, saved once.
  static SweepResult Sweep(UserInfoUser& user, E_Destruction kind, const DateTime& now);

  // Whether a reset may be asked for (0) or the refusal.
  static int CheckReset(UserInfoUser& user, E_Destruction kind, const DateTime& now);
  // Buys the next reset after the question: the checks again, the diamonds spent, the plays
  // cleared and the reset counted. 0 when bought, else the refusal.
  static int BuyReset(UserInfoUser& user, E_Destruction kind, const DateTime& now);

 private:
  static void CountPlay(DestructionUserInfo& info, const DateTime& now);
  static void SpendScroll(UserInfoUser& user, E_Destruction kind);
};
