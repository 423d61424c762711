#pragma once

#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/InventoryItemInfo.h"

class UserInfo;
class UserInfoUser;
namespace DatabaseStage {
class StageData;
}

// The daily sweep of the highest stage reached: first the free sweeps of the day (paid by an
// advertisement, or by nothing for a player who bought anything), then up to five bought with
// diamonds at the day's prices. One sweep pays, at once, what fighting that stage for the set
// time would pay. A sweep takes the diamonds, pays the rewards and counts itself as one change
// that reaches the disk in one save; a refusal changes nothing.
class SweepRules {
 public:
  static constexpr int kDiaSweepsPerDay = 5;
  enum class Result { done, soldOut, noDiamonds, noStage, wrongMode };

  // Zeroes both day counts when the last sweep fell on another Korean day; true if it did.
  static bool ResetIfNewDay(UserInfoUser& user, const DateTime& now);
  // "normalBattleSweepAdCount": the free sweeps of a day.
  static int AdCount();
  // Free sweeps left today.
  static bool IsAdMode(const UserInfoUser& user);
  // The day's five diamond sweeps are used.
  static bool IsSoldOut(const UserInfoUser& user);
  // The price of the next diamond sweep ("normalBattleSweepPrice1" .. 5), fraction dropped.
  static int GetPrice(const UserInfoUser& user);
  // The price as shown: "-" once the day's five are used.
  static std::string GetPriceText(const UserInfoUser& user);

  // One sweep's rewards of a stage: gold, experience, then every drop of its drop group (zero
  // counts kept), with the player's gold and experience gains.
  static std::vector<InventoryItemInfo> GetRewards(const DatabaseStage::StageData& stage,
                                                   float goldGain, float expGain);
  // The same for the highest stage reached; empty when that stage has no row.
  static std::vector<InventoryItemInfo> GetRewards(const UserInfoUser& user, float goldGain,
                                                   float expGain);

  // Plays one sweep of the given kind with these rewards: diamonds (for a bought one), rewards,
  // the day's count and the date change together, in one save.
  static Result Play(UserInfo& info, bool isAd, const std::vector<InventoryItemInfo>& rewards,
                     const DateTime& now);
};
