#pragma once

#include <array>
#include <vector>

#include "core/BigInteger.h"
#include "core/E_Status.h"
#include "core/Singleton.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "player/E_Advantage.h"
#include "player/E_Attribute.h"
#include "player/E_CalculatedStatus.h"
#include "player/E_Critical.h"
#include "player/OwnedStatRows.h"

class ActionData;
class EquipmentInfo;
class UserInfo;

// Turns everything the player has gathered into the numbers the battle uses: the 34 stats, each
// a fixed formula over the status table's default and the sources below (tier, weapons, horses,
// treasures and books, training, growth, owned cards, collections, stamps, card stamps,
// advertisement and store buffs, timed skill buffs, the leader's passive skill), the derived
// stats, and the party's attack and health power as big integers. Everything is computed at
// once in UpdateStatus and kept; between updates the battle and the screens read the kept
// values even when the sources have changed. All arithmetic is single-precision float,
// evaluated left to right as the formulas are written.
//
// It also runs the timed skill buffs (routines on the game clock) and turns a hit of the
// party into the target's health change.
class StatusManager : public Singleton<StatusManager> {
 public:
  static constexpr int kStatusCount = 35;      // index = E_Status value; 0 unused
  static constexpr int kCalculatedCount = 12;  // index = E_CalculatedStatus value - 100

  // One running timed buff: the stat, the amount added to its time factor, and its end in
  // seconds of scaled game time.
  struct TimeBuff {
    E_Status type = E_Status::NONE;
    float value = 0;
    float endTime = 0;
  };

  BigInteger nowAttackPowerReal;
  BigInteger nowHealthPowerReal;
  std::vector<float> calculatedBuffList = std::vector<float>(kCalculatedCount, 0.0f);
  std::vector<float> buffList = std::vector<float>(kStatusCount, 0.0f);
  std::vector<TimeBuff> timeBuffList;
  // Row: the acting card's attribute; column: the target's.
  std::array<std::array<E_Advantage, 4>, 4> advantageTable = MakeAdvantageTable();

  // Recomputes every stat, then the derived stats and both powers, then asks the running battle
  // to take its new speeds.
  void UpdateStatus();
  // The freshly computed value of one stat; nothing is kept. The flag has no effect.
  float RefreshBuff(E_Status status, bool isDebug = false);
  void SetBuffValue(E_Status status, float value);
  // The derived stats and both powers from the kept stats.
  void UpdateCalulatedStatus();
  // Kept values; 0 for a value outside the lists.
  float GetBuffValue(E_Status status) const;
  float GetBuffValue(E_CalculatedStatus status) const;
  // Diagnostic dump of both powers and of every source of every stat to the error log.
  void LogAllStatus();

  // Stat sources, each for one stat (0 for a stat it does not serve).
  float GetTierBuff(E_Status status);
  float GetWeaponBuff(E_Status status);
  float GetHorseBuff(E_Status status);
  float GetTreasureBuff(E_Status status);
  float GetTrainingBuff(E_Status status);
  float GetGrowthBuff(E_Status status);
  float GetCardHoldBuff(E_Status status);
  float GetLeaderSkillPassiveSkill(E_Status status);
  float GetRelationshipBuff(E_Status status);
  float GetStampBuff(E_Status status);
  float GetCardStampBuff(E_Status status);
  float GetAdBuff(E_Status status);
  float GetSkillTimeBuff(E_Status status) const;

  // The equipment screen's summary: the three hold-bonus sums over the on weapons (horses).
  std::array<float, 3> GetSumByWeaponTotal();
  std::array<float, 3> GetSumByHorseTotal();
  // Whether the player holds a treasure or book of that id; record gets it (or null).
  bool GetEquip(int itemIdx, EquipmentInfo*& record);

  // Timed skill buffs: starts a buff routine that ends duration seconds of game time from now.
  void SetTimeBuff(E_Status status, float value, float duration);
  // Drops the ended buffs and those of value 0.
  void UpdateTimeBuff();
  // Cancels every running buff (their routines never finish) and recomputes.
  void StopAllTimeBuff();

  E_Advantage GetAttributeAdvantage(E_Attribute acting, E_Attribute target) const;
  // Writes the target's health change (negative) for a hit of the party into the action.
  void CalculateMyAttackDamage(ActionData& action) const;
  // The rolls of one swing or skill of the party, from the kept critical and fatal rates: a
  // fatal hit only once the critical rate has reached 1. Uses the shared random source, or the
  // one given.
  E_Critical RollCritical() const;
  E_Critical RollCritical(engine::Random::Source& random) const;

 private:
  // Brackets a computation that reads the record: the outermost pass looks up the owned rows
  // once, nested passes reuse them.
  class RowsPass {
   public:
    explicit RowsPass(StatusManager& manager);
    ~RowsPass();
    RowsPass(const RowsPass&) = delete;
    RowsPass& operator=(const RowsPass&) = delete;

   private:
    StatusManager& manager_;
  };

  static std::array<std::array<E_Advantage, 4>, 4> MakeAdvantageTable();
  engine::Routine IETimeBuff(E_Status status, float value, float endTime);
  float Kept(int index) const;
  float Formula(E_Status status, float d);
  float Calculated(E_CalculatedStatus status) const;

  OwnedStatRows rows_;
  UserInfo* record_ = nullptr;  // set for the duration of a pass
  int passDepth_ = 0;
};
