/*
 * Tracks when each timed video buff ends, which free activations are spent and how many diamond
 * videos were counted today. Reading a buff tolerates lists shorter than expected, while the
 * writing methods call Repair first so that their index exists. Starting a buff also reports to
 * the quests and the screens through NeighbourServices. The daily count is valid only together
 * with lastDiaDate, which SetTodayDia moves forward.
 */
#include "player/UserInfoAdvertisement.h"

#include <algorithm>

#include "core/KoreanCalendar.h"
#include "engine/Log.h"
#include "player/NeighbourServices.h"

namespace {

bool HasEndDate(E_Ad kind) {
  int k = static_cast<int>(kind);
  return k >= 0 && k < UserInfoAdvertisement::kEndDateCount;
}

}  // namespace

DateTime UserInfoAdvertisement::GetBuff(E_Ad kind) const {
  int k = static_cast<int>(kind);
  // The list may be shorter than kEndDateCount after a load; the minimum date then makes IsActive
  // false.
  if (!HasEndDate(kind) || k >= static_cast<int>(buffEndDates.size())) return DateTime::MinValue();
  return buffEndDates[k];
}

bool UserInfoAdvertisement::IsActive(E_Ad kind) const {
  return HasEndDate(kind) && GetBuff(kind) >= DateTime::UtcNow();
}

void UserInfoAdvertisement::SetBuffPlay(E_Ad kind) {
  if (!HasEndDate(kind)) {
    engine::Log::Error("SetBuffPlay: advertisement kind " + std::to_string(static_cast<int>(kind)) +
                       " has no buff");
    return;
  }
  Repair();
  buffEndDates[static_cast<int>(kind)] = DateTime::UtcNow().AddHours(1);
  // The quests follow the kinds in order: kind value 2 counts quest adBuff1 + 2. Kinds past buff4
  // run their timer without a quest.
  if (kind <= E_Ad::buff4)
    NeighbourServices::quests().SetQuestData(
        static_cast<E_Quest>(static_cast<int>(E_Quest::adBuff1) + static_cast<int>(kind)), 1);
  NeighbourServices::screens().RefreshAdBuff();
}

bool UserInfoAdvertisement::IsBuffUsed(E_Ad kind) const {
  // Clamping keeps the index in 0 to 3, so kind value 4 reads entry 3.
  int k = std::clamp(static_cast<int>(kind), 0, kFreeBuffCount - 1);
  return k < static_cast<int>(isBuffUsed.size()) && isBuffUsed[k];
}

void UserInfoAdvertisement::SetBuffUsed(E_Ad kind) {
  int k = static_cast<int>(kind);
  if (k < 0 || k >= kFreeBuffCount) return;
  Repair();
  isBuffUsed[k] = true;
}

// On a new day this clears the count but leaves lastDiaDate alone; only SetTodayDia stamps the
// date.
int UserInfoAdvertisement::GetTodayDia() {
  if (KoreanCalendar::IsSameDayInKorea(lastDiaDate, DateTime::UtcNow())) return todayDiaCount;
  todayDiaCount = 0;
  return 0;
}

// Adds within one Korean day and starts over on another: with 3 stored, an amount of 1 gives 4
// today, but 1 if the 3 came from an earlier day.
void UserInfoAdvertisement::SetTodayDia(int amount) {
  DateTime now = DateTime::UtcNow();
  if (KoreanCalendar::IsSameDayInKorea(lastDiaDate, now))
    todayDiaCount += amount;
  else
    todayDiaCount = amount;
  lastDiaDate = now;
}

void UserInfoAdvertisement::Repair() {
  isBuffUsed.resize(kFreeBuffCount, false);
  buffEndDates.resize(kEndDateCount);
}

void UserInfoAdvertisement::Write(RecordWriter& w) const {
  w.BeginObject();
  w.Bools("isBuffUsed", isBuffUsed);
  w.Dates("buffEndDates", buffEndDates);
  w.Member("lastDiaDate", lastDiaDate);
  w.Member("todayDiaCount", todayDiaCount);
  w.EndObject();
}

UserInfoAdvertisement UserInfoAdvertisement::FromJson(const RecordJson::Json& json,
                                                      const std::string& path) {
  RecordJson::RequireObject(json, path);
  UserInfoAdvertisement ad;
  RecordJson::Read(json, "isBuffUsed", ad.isBuffUsed, path);
  RecordJson::Read(json, "buffEndDates", ad.buffEndDates, path);
  RecordJson::Read(json, "lastDiaDate", ad.lastDiaDate, path);
  RecordJson::Read(json, "todayDiaCount", ad.todayDiaCount, path);
  return ad;
}
