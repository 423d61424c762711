/*
 * Picks the raid boss by the UTC weekday and counts entries by the Korean day, two clocks that
 * turn nine hours apart: at 15:00 UTC on a Sunday the entries renew while Sunday's boss stays.
 * Enter clears an old day's count before testing it, but HasEntryLeft and ShownCount read the
 * stored count as it is, so it is current only after ResetIfNewDay.
 */
#include "player/RaidSchedule.h"

#include <algorithm>
#include <chrono>

#include "core/KoreanCalendar.h"
#include "data/DatabaseStage/RaidData.h"
#include "engine/Log.h"
#include "player/RecordChanges.h"
#include "player/UserInfoUser.h"

int RaidSchedule::UtcWeekday(const DateTime& now) {
  return static_cast<int>(std::chrono::weekday(now.Date()).c_encoding());
}

std::shared_ptr<DatabaseStage::RaidData> RaidSchedule::GetTodayRaid(const DateTime& now) {
  int day = UtcWeekday(now);
  for (const auto& row : DatabaseStage::RaidData::RaidDataList)
    if (row && row->appear_day == day) return row;
  engine::Log::Error("RaidData: no row with appear_day " + std::to_string(day));
  return nullptr;
}

bool RaidSchedule::ResetIfNewDay(UserInfoUser& user, const DateTime& now) {
  if (KoreanCalendar::IsSameDayInKorea(user.lastRaidDate, now)) return false;
  // A count already at zero needs no save, so repeated calls on a new day report nothing more.
  if (user.raidTodayCount == 0) return false;
  user.raidTodayCount = 0;
  RecordChanges::Changed(RecordChangeKind::quests);
  return true;
}

int RaidSchedule::ShownCount(const UserInfoUser& user) {
  return std::clamp(user.raidTodayCount, 0, kDailyEntries);
}

bool RaidSchedule::HasEntryLeft(const UserInfoUser& user) {
  return user.raidTodayCount < kDailyEntries;
}

bool RaidSchedule::Enter(UserInfoUser& user, const DateTime& now) {
  ResetIfNewDay(user, now);
  if (!HasEntryLeft(user)) return false;
  user.raidTodayCount += 1;
  user.lastRaidDate = now;
  RecordChanges::ChangedNow(RecordChangeKind::quests);
  return true;
}
