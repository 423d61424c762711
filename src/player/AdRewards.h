#pragma once

#include "core/BigInteger.h"
#include "player/E_Ad.h"

// The rewards of the rewarded videos: the one-hour ad buffs and the diamond
// videos. A buff grant saves its end time and the free-use flag at once.
// A diamond video is granted only while the daily limit and the cool-down
// allow it; that is checked at the grant itself, whichever way it came
// (video, ad-free player), so no path can pay past them.
class AdRewards {
 public:
  enum class DiaState { Ready, Cooling, AtLimit };

  // The permanent store buff of the same index is owned.
  static bool IsPermanent(E_Ad buff);
  // Runs the buff for an hour from now; with useFree, the buff's free
  // activation is taken as well. Saves at once.
  static void GrantBuff(E_Ad buff, bool useFree);
  // Seconds the ad buff still runs, never below 0.
  static double BuffSecondsLeft(E_Ad buff);

  static BigInteger DiaAmount();
  static int DiaDailyLimit();
  static int DiaCooldownSeconds();
  // The cool-down is tested before the limit.
  static DiaState CheckDia();
  static bool IsCoolTime();
  static bool IsViewMax();
  // Seconds until the next diamond video may be watched, never below 0.
  static double DiaCooldownLeft();
  // Counts the video, adds the diamonds, writes the gain log and saves; false
  // (nothing changes) while cooling or at the limit.
  static bool GrantDia();
};
