#pragma once

#include <string>

#include "core/BigInteger.h"
#include "core/DateTime.h"

// What the quest screen shows of a daily or normal quest row and what its
// claim button does. A claim writes the record's new state before it grants
// (a grant of diamonds saves at once, and that save must not hold a quest
// still waiting to be claimed). Progress itself is counted by QuestManager.
class QuestClaims {
 public:
  static constexpr int kCompleteDailyQuest = 22;
  static constexpr int kCompleteDailyQuestAll = 23;

  // One row as shown: the record's state (a reached goal turns a running
  // record ready), the progress text and bar, the reward count.
  struct RowView {
    bool hasRecord = false;
    int state = 0;
    float fill = 0;
    std::string gauge;
    BigInteger rewardCount;
  };
  static RowView DailyRow(int kind);
  static RowView NormalRow(int kind);

  // Claims of a ready quest; false (nothing changes) when the quest has no
  // record or is not ready. A daily claim reports completeDailyQuest and
  // then the all-daily check; a normal claim pays every completion reached
  // and runs again with the remainder.
  static bool ClaimDaily(int kind);
  static bool ClaimNormal(int kind);
  // Reports completeDailyQuestAll once every other daily record is
  // rewarded, while its own record runs. True when it reported.
  static bool CheckDailyQuestAll();

  // Whether a row at this pool position of the normal tab shows: rows
  // beyond the table (records of kinds the table no longer lists) are hidden.
  static bool IsNormalRowShown(int position);

  // The time left to the next daily reset, never below zero: hours (0 to
  // 23), minutes and seconds, truncated.
  struct Countdown {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
  };
  static Countdown TimeLeft(const DateTime& initDate, const DateTime& now);
};
