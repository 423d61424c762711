#pragma once

#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/RecordJson.h"
#include "core/RecordWriter.h"
#include "player/E_Ad.h"

// The advertisement part of the player record (UserInfo::Advertisement):
// the end times of the timed video buffs, their one free activation each,
// and today's count of diamond videos. None of its operations saves; the
// changes reach the file with the next save of any kind.
class UserInfoAdvertisement {
 public:
  static constexpr int kFreeBuffCount = 4;  // buff1 .. buff4
  static constexpr int kEndDateCount = 5;   // buff1 .. dia1
  std::vector<bool> isBuffUsed = std::vector<bool>(kFreeBuffCount, false);
  std::vector<DateTime> buffEndDates = std::vector<DateTime>(kEndDateCount);
  DateTime lastDiaDate;
  int todayDiaCount = 0;

  // The end of the kind's buff; the minimum date for a kind without one
  // (sweep).
  DateTime GetBuff(E_Ad kind) const;
  // The buff runs until and including its end time.
  bool IsActive(E_Ad kind) const;
  // Runs the buff for one hour from now (a running one restarts, it does not
  // add up), counts its quest and refreshes the top bar. A kind without an
  // end time (sweep) is refused with an error.
  void SetBuffPlay(E_Ad kind);
  // The free-activation flag of buff1 to buff4 (other kinds read buff4's).
  bool IsBuffUsed(E_Ad kind) const;
  void SetBuffUsed(E_Ad kind);
  // Today's diamond videos on the Korean calendar.
  int GetTodayDia();
  void SetTodayDia(int amount);

  // Brings the fixed arrays to their length.
  void Repair();

  void Write(RecordWriter& writer) const;
  static UserInfoAdvertisement FromJson(const RecordJson::Json& json, const std::string& path);
};
