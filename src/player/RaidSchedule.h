#pragma once

#include <memory>

#include "core/DateTime.h"

class UserInfoUser;
namespace DatabaseStage {
class RaidData;
}

// The raid's calendar: the boss of the day follows the UTC weekday, the two entries a day
// follow the Korean day of the record. An entry is counted and saved the moment it is taken,
// so quitting the game mid-raid never gives the entry back.
class RaidSchedule {
 public:
  static constexpr int kDailyEntries = 2;

  // Sunday 0 to Saturday 6 of the UTC date.
  static int UtcWeekday(const DateTime& now);
  // The first raid row of that weekday; null with an error logged when the table has none.
  static std::shared_ptr<DatabaseStage::RaidData> GetTodayRaid(const DateTime& now);
  // Zeroes the day's entries when the last entry fell on another Korean day; true if it did.
  static bool ResetIfNewDay(UserInfoUser& user, const DateTime& now);
  // The entries shown on the button, 0 to 2.
  static int ShownCount(const UserInfoUser& user);
  static bool HasEntryLeft(const UserInfoUser& user);
  // Takes one entry: counted, stamped and saved at once. False (nothing changed) when the day's
  // entries are used up.
  static bool Enter(UserInfoUser& user, const DateTime& now);
};
