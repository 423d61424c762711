#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "core/DateTime.h"
#include "core/InventoryItemInfo.h"
#include "core/RecordJson.h"
#include "core/RecordWriter.h"
#include "player/DestructionUserInfo.h"
#include "player/E_Attribute.h"
#include "player/E_Currency.h"
#include "player/E_Destruction.h"
#include "player/OrderedMap.h"

namespace DatabaseStage {
class StageData;
}
namespace DatabaseUser {
class UserTierData;
}

// The profile, currencies and progress part of the player record
// (UserInfo::User). Every change is reported with the currencies it moved;
// the record's manager saves diamonds and pearls at once, everything else
// with a delayed save. Amounts are
// signed; nothing clamps at zero, callers test with IsPurchasable first.
class UserInfoUser {
 public:
  int userID = 0;
  int server = 0;  // the save slot the record belongs to; chooses the file
  int accountType = 0;
  std::optional<std::string> displayName;
  std::optional<std::string> deviceId;
  BigInteger totalExp;  // all experience ever gained
  BigInteger nowExp;    // experience toward the next level
  int nowLevel = 1;
  int userTier = 0;
  int lastRewardedTierLevel = 0;
  DateTime lastRewardedTierDate;
  BigInteger goldCount;
  BigInteger diaCount;
  BigInteger pearlCount;
  BigInteger equipmentEnchantStoneCount;
  BigInteger redEnchantStoneCount;
  BigInteger blueEnchantStoneCount;
  BigInteger greenEnchantStoneCount;
  BigInteger scrollCount;
  BigInteger diceCount;
  int mileageCount = 0;
  int statPointCount = 0;
  OrderedMap<E_Destruction, DestructionUserInfo> destructionUserInfo;
  OrderedMap<E_Attribute, int> attributeStoneHighScore;
  int lastPlayStage = 0;
  int highestStage = 0;
  int sweepAdTodayCount = 0;
  int sweepDiaTodayCount = 0;
  DateTime lastSweepDate;
  int nowTroop = 0;
  int openSlotCount = 2;
  DateTime serverAccessDate;
  DateTime saveDate;
  DateTime lastRaidDate;
  int raidTodayCount = 0;
  std::optional<std::string> profileImagePath = "char_69_1_s";
  DateTime lastDailyQuestInitDate;
  DateTime lastAttendanceDate;
  int attendanceCount = 0;
  std::optional<std::string> version;

  // A new record: adds the destruction entries gold, exp and stone.
  UserInfoUser();

  // Grade of the current tier (tier / 6 + 1) and its stars (tier mod 6).
  int tierGrade() const { return userTier / 6 + 1; }
  int tierStarLevel() const { return userTier % 6; }
  // The user-tier row of userTier; null (with an error logged) when missing.
  std::shared_ptr<DatabaseUser::UserTierData> nowTierData() const;

  // Adds a signed amount to a currency and reports it. An amount that
  // would leave the range of an int balance (mileage, stat points) is refused
  // with an error and changes nothing.
  void AddCurrency(E_Currency currency, int amount);
  void AddCurrency(E_Currency currency, const BigInteger& amount);
  bool IsPurchasable(E_Currency currency, int count) const;
  // For the big-integer balances only; any other currency logs an error and
  // gives false.
  bool IsPurchasableInBi(E_Currency currency, const BigInteger& count) const;
  // The balance with thousands separators ("#,##0"); "0" with an error for
  // an unknown currency.
  std::string GetString(E_Currency currency) const;
  // The balance as short Korean-unit text; "0" with an error for an unknown
  // currency.
  std::string GetDividedString(E_Currency currency) const;

  // Adds to the total and the current experience (never a level: see
  // LevelUp) and reports an experience change (the experience bar hears it).
  void AddExp(int exp);
  void AddExp(const BigInteger& exp);
  // What a level-up gained: the level before it and the rewards of every
  // level gained, stat points first, one entry per item.
  struct LevelGain {
    int oldLevel = 0;
    std::vector<InventoryItemInfo> rewards;
  };
  // Gains every level the experience covers and spends its experience; the
  // rewards are granted by PlayerLevelUp. None when not even one level is
  // covered (nothing changes then).
  std::optional<LevelGain> RaiseLevels();
  // The player level that opens this many card slots.
  static int GetSlotOpenLevel(int slotCount);
  // Open slots for a level: the greatest k of 8..1 that level opens, or 0.
  static int OpenSlotsAt(int level);
  // Raises openSlotCount to what the level opens; never lowers it.
  void RefreshCardSlotOpen();
  bool IsEnterableStage(int stageIdx) const { return highestStage >= stageIdx; }
  // Raises the highest stage reached (saved at once, as progress); a stage
  // not above it changes nothing.
  void ReachStage(int stageIdx);
  // Where play resumes; rides along with the next delayed save.
  void SetLastPlayStage(int stageIdx);
  void SetDisplayName(const std::string& name);
  void SetProfileImage(const std::string& path);
  // The troop played with (0-based).
  void SetNowTroop(int troop);
  std::shared_ptr<DatabaseStage::StageData> GetGoalStage() const;

  void Write(RecordWriter& writer) const;
  static UserInfoUser FromJson(const RecordJson::Json& json, const std::string& path);

 private:
  // The big-integer balance of a currency, or null for the others.
  BigInteger* BigBalance(E_Currency currency);
  const BigInteger* BigBalance(E_Currency currency) const;
};
