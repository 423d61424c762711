/*
 * Decides whether today's attendance is due, pays it and maps the days to cell states for display.
 * Take advances the record and grants the diamonds inside one batch, and its result is what
 * CellAfterTake reads.
 */
#include "player/AttendanceRules.h"

#include "core/KoreanCalendar.h"
#include "player/E_Currency.h"
#include "player/RecordChanges.h"
#include "player/RecordTables.h"
#include "player/UserInfoManager.h"
#include "player/RewardGrant.h"

bool AttendanceRules::IsDue() {
  // Without a loaded user nothing is due, so Take cannot pay into a missing record.
  const UserInfo::User* user = UserInfoManager::user();
  return user && !KoreanCalendar::IsSameDayInKorea(user->lastAttendanceDate, DateTime::UtcNow());
}

BigInteger AttendanceRules::DayReward(int day) {
  return BigInteger(static_cast<long long>(
      RecordTables::CommonValue("attendanceReward" + std::to_string(day))));
}

AttendanceRules::Taken AttendanceRules::Take() {
  Taken taken;
  UserInfo::User* user = UserInfoManager::user();
  if (!user) return taken;
  // A count outside the cycle (an edited file) starts the cycle again.
  if (user->attendanceCount < 0) user->attendanceCount = 0;
  // A stored 7 wraps to 0, so the day after a full cycle pays day 1 and stores 1; a stored 3 pays
  // day 4 and stores 4.
  taken.count = user->attendanceCount % kCycleDays;
  if (!IsDue()) return taken;
  RecordChanges::Batch oneSave;
  // Stamping the date makes IsDue false for the rest of the Korean day, so a second Take pays
  // nothing.
  user->lastAttendanceDate = DateTime::UtcNow();
  user->attendanceCount = taken.count + 1;
  RewardGrant::Grant({{static_cast<int>(E_Currency::Dia), BigInteger(DayReward(taken.count + 1))}},
                     RewardGrant::kAttendance);
  RecordChanges::ChangedNow(RecordChangeKind::quests);
  taken.paidNow = true;
  return taken;
}

AttendanceRules::Cell AttendanceRules::CellAfterTake(int cell, const Taken& taken) {
  if (cell == taken.count) return taken.paidNow ? Cell::reward : Cell::afterreward;
  return cell < taken.count ? Cell::afterreward : Cell::notreward;
}

AttendanceRules::Cell AttendanceRules::CellWithoutReward(int cell, int attendanceCount) {
  return cell > attendanceCount % kCycleDays ? Cell::notreward : Cell::afterreward;
}

const char* AttendanceRules::TriggerName(Cell cell) {
  switch (cell) {
    case Cell::reward: return "reward";
    case Cell::afterreward: return "afterreward";
    default: return "notreward";
  }
}
