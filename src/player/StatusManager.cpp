/*
 * Works out the player's stats from the record and the data tables, and turns them into damage.
 * UpdateStatus is the main path: RefreshBuff takes each stat's default from its table row, Formula
 * combines it with the sources, and the results go into buffList, from which UpdateCalulatedStatus
 * derives further products and the two big powers. Damage and critical rolls take their stats from
 * these kept values, so a change in the record shows after the next UpdateStatus. A RowsPass lets
 * nested source calls share one collection of rows.
 */
#include "player/StatusManager.h"

#include <string>

#include "core/BigNumber.h"
#include "core/DateTime.h"
#include "core/StatusNames.h"
#include "data/Database/StatusData.h"
#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseEquipment/HorseLevelData.h"
#include "data/DatabaseEquipment/WeaponLevelData.h"
#include "data/DatabaseSkill/LeaderSkillData.h"
#include "data/DatabaseSkill/SkillData.h"
#include "data/DatabaseTraining/GrowthData.h"
#include "data/DatabaseTraining/TrainingData.h"
#include "data/DatabaseTreasure/TreasureData.h"
#include "player/TreasureRules.h"
#include "data/DatabaseUser/UserTierData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "player/ActionData.h"
#include "player/IBattleCard.h"
#include "player/NeighbourServices.h"
#include "player/RecordTables.h"
#include "player/UserInfoManager.h"

namespace {

using S = E_Status;

constexpr int kStatCount = 34;

// Formula multiplies the sources of these two, so a source with nothing to add must answer 1 for
// them rather than 0.
bool IsPowerMultiplier(S status) {
  return status == S::attackDamageMultiplier || status == S::healthPowerMultiplier;
}

int Value(S status) {
  return static_cast<int>(status);
}

// A float as a big integer, its fraction dropped (the powers multiply whole factors only).
BigInteger Whole(float value) {
  return BigInteger::FromDouble(static_cast<double>(value));
}

// The treasure or book whose level raises a stat; 0 for the stats none raises.
int TreasureItemFor(S status) {
  switch (status) {
    case S::attackDamageMultiplier:
      return 401;
    case S::healthPowerMultiplier:
      return 402;
    case S::criticalDamageIncrease:
      return 403;
    case S::weaknessDamageIncrease:
      return 404;
    case S::attackDamageIncreaseFire:
      return 405;
    case S::attackDamageIncreaseWater:
      return 406;
    case S::attackDamageIncreaseNature:
      return 407;
    case S::attackDamageReduce:
      return 408;
    case S::moveSpeedIncrease:
      return 501;
    case S::attackSpeedIncrease:
      return 502;
    case S::activeSkillCooltimeReduce:
      return 503;
    case S::normalEnemyHealthPowerReduce:
      return 504;
    case S::bossEnemyHealthPowerReduce:
      return 505;
    case S::expGainIncrease:
      return 506;
    case S::goldGainIncrease:
      return 507;
    case S::equipmentDropIncrease:
      return 508;
    default:
      return 0;
  }
}

// Mirrors the cases of Formula that use GetCardHoldBuff. A stat added there and left out here gets
// 0 from this source, whatever cards are held.
bool CardHoldServes(S status) {
  switch (status) {
    case S::attackDamageMultiplier:
    case S::healthPowerMultiplier:
    case S::criticalDamageIncrease:
    case S::fatalDamageIncrease:
    case S::normalAttackDamageIncrease:
    case S::weaknessDamageIncrease:
    case S::attackDamageIncreaseFire:
    case S::attackDamageIncreaseWater:
    case S::attackDamageIncreaseNature:
    case S::attackDamageReduce:
    case S::activeSkillCooltimeReduce:
    case S::normalEnemyHealthPowerReduce:
    case S::bossEnemyHealthPowerReduce:
    case S::expGainIncrease:
    case S::goldGainIncrease:
      return true;
    default:
      return false;
  }
}

// Mirrors the cases of Formula that use GetRelationshipBuff, and has to be changed together with
// them.
bool RelationshipServes(S status) {
  switch (status) {
    case S::attackDamageMultiplier:
    case S::healthPowerMultiplier:
    case S::criticalDamageIncrease:
    case S::normalAttackDamageIncrease:
    case S::weaknessDamageIncrease:
    case S::moveSpeedIncrease:
    case S::attackSpeedIncrease:
    case S::activeSkillCooltimeReduce:
    case S::normalEnemyHealthPowerReduce:
    case S::bossEnemyHealthPowerReduce:
    case S::expGainIncrease:
    case S::goldGainIncrease:
    case S::itemDropIncrease:
      return true;
    default:
      return false;
  }
}

// The four stats whose formula uses GetSkillTimeBuff. SetTimeBuff accepts other stats as well, but
// a timed buff on those changes nothing.
bool TimeBuffServes(S status) {
  return status == S::attackDamageMultiplier || status == S::normalAttackDamageMultiplier ||
         status == S::moveSpeedMultiplier || status == S::attackSpeedMultiplier;
}


// The first status row of that id in file order, or null.
const Database::StatusData* StatusRow(int idx) {
  for (const auto& row : Database::StatusData::StatusDataList)
    if (row->idx == idx) return row.get();
  return nullptr;
}

float At(const std::vector<float>& list, std::size_t i) {
  return i < list.size() ? list[i] : 0.0f;
}

std::string Number(float value) {
  return std::to_string(value);
}

}  // namespace

// ---- Passes over the record --------------------------------------------------------------

StatusManager::RowsPass::RowsPass(StatusManager& manager) : manager_(manager) {
  // Only the outermost pass collects. UpdateStatus opens depth 1, RefreshBuff depth 2 and
  // GetWeaponBuff depth 3, and the inner two use the rows gathered at depth 1. Rows are not
  // collected again within a pass, so a change made to the record meanwhile may not show in them.
  if (manager_.passDepth_++ > 0) return;
  UserInfoManager* records = UserInfoManager::Instance();
  manager_.record_ = records ? records->userInfo() : nullptr;
  if (manager_.record_)
    manager_.rows_.Collect(*manager_.record_);
  else
    manager_.rows_.Clear();
}

StatusManager::RowsPass::~RowsPass() {
  // An inner pass must not clear anything, or the outer loop would have no rows left for its next
  // stat.
  if (--manager_.passDepth_ > 0) return;
  manager_.record_ = nullptr;
  manager_.rows_.Clear();
}

// ---- Advantage table
// --------------------------------------------------------------------------------

std::array<std::array<E_Advantage, 4>, 4> StatusManager::MakeAdvantageTable() {
  std::array<std::array<E_Advantage, 4>, 4> table{};
  for (auto& row : table) row.fill(E_Advantage::none);
  auto at = [&table](E_Attribute acting, E_Attribute target) -> E_Advantage& {
    return table[static_cast<int>(acting)][static_cast<int>(target)];
  };
  // The three pairs form a ring: red beats green, green beats blue, blue beats red. The reverse
  // pairs stay none, so this table gives red acting on blue no penalty.
  at(E_Attribute::red, E_Attribute::green) = E_Advantage::upper;
  at(E_Attribute::blue, E_Attribute::red) = E_Advantage::upper;
  at(E_Attribute::green, E_Attribute::blue) = E_Advantage::upper;
  return table;
}

// ---- The kept values -----------------------------------------------------------------------

void StatusManager::UpdateStatus() {
  {
    RowsPass pass(*this);
    for (int value = 1; value <= kStatCount; ++value)
      buffList[value] = RefreshBuff(static_cast<S>(value));
  }
  // Must follow the loop, since it multiplies values the loop has just stored. The battle is told
  // last, when both sets agree.
  UpdateCalulatedStatus();
  NeighbourServices::battle().RefreshStatus();
}

// Computes a stat afresh and returns it without storing it; UpdateStatus does the storing. A stat
// without a table row is 0 and its sources are not asked. The unnamed flag has no effect.
float StatusManager::RefreshBuff(E_Status status, bool) {
  const Database::StatusData* row = StatusRow(Value(status));
  if (!row) return 0;
  RowsPass pass(*this);
  return Formula(status, row->default_value);
}

// Combines the sources stat by stat. A product needs sources that rest at 1, a sum needs sources
// that rest at 0, so check what a source answers for a stat before adding it to a formula.
// GetHorseBuff, for example, answers 0 for attackDamageMultiplier and would wipe out that product.
float StatusManager::Formula(E_Status status, float d) {
  switch (status) {
    case S::attackDamageMultiplier:
      return d * GetWeaponBuff(status) * GetTreasureBuff(status) * GetRelationshipBuff(status) *
             GetCardHoldBuff(status) * GetCardStampBuff(status) * GetAdBuff(status) *
             GetSkillTimeBuff(status) * GetStampBuff(status) * GetTierBuff(status);
    case S::attackDamageIncrease:
    case S::healthPowerIncrease:
      return d + GetTrainingBuff(status);
    case S::healthPowerMultiplier:
      return d * GetHorseBuff(status) * GetTreasureBuff(status) * GetRelationshipBuff(status) *
             GetCardHoldBuff(status) * GetCardStampBuff(status) * GetStampBuff(status) *
             GetTierBuff(status);
    case S::criticalRateIncrease:
    case S::fatalRateIncrease:
      // The default value is not added here, yet its row must exist, or RefreshBuff returns 0
      // before getting this far.
      return GetTrainingBuff(status);
    case S::criticalDamageIncrease:
      return d + GetTrainingBuff(status) + GetWeaponBuff(status) + GetRelationshipBuff(status) +
             GetTreasureBuff(status) + GetCardHoldBuff(status);
    case S::fatalDamageIncrease:
      return d + GetTrainingBuff(status) + GetCardHoldBuff(status);
    case S::normalAttackDamageMultiplier:
      return GetSkillTimeBuff(status);
    case S::normalAttackDamageIncrease:
      return GetRelationshipBuff(status) + GetCardHoldBuff(status);
    case S::weaknessDamageIncrease:
      return d + GetRelationshipBuff(status) + GetTreasureBuff(status) + GetCardHoldBuff(status);
    case S::attackDamageMultiplierFire:
    case S::attackDamageMultiplierWater:
    case S::attackDamageMultiplierNature:
      // The source gives the bare extra, so 1 is added here: 0.3 makes 1.3, and no fitting passive
      // makes 1, which leaves the product in Calculated unchanged.
      return GetLeaderSkillPassiveSkill(status) + 1;
    case S::attackDamageIncreaseFire:
    case S::attackDamageIncreaseWater:
    case S::attackDamageIncreaseNature:
      return GetTreasureBuff(status) + GetStampBuff(status) + GetCardStampBuff(status) +
             GetCardHoldBuff(status);
    case S::attackDamageReduce:
      // Reductions work on what the others leave instead of adding up: 0.2, 0.1 and 0 give 1 - 0.8
      // * 0.9 * 1 = 0.28, not 0.3. While each part is at most 1, the total cannot pass 1.
      return 1 - (1 - GetTreasureBuff(status)) * (1 - GetHorseBuff(status)) *
                     (1 - GetCardHoldBuff(status));
    case S::moveSpeedMultiplier:
      return d * GetAdBuff(status) * GetSkillTimeBuff(status);
    case S::moveSpeedIncrease:
      return d + GetTrainingBuff(status) + GetRelationshipBuff(status) + GetTreasureBuff(status) +
             GetHorseBuff(status);
    case S::attackSpeedMultiplier:
      return d * GetSkillTimeBuff(status);
    case S::attackSpeedIncrease:
      return d + GetTrainingBuff(status) + GetRelationshipBuff(status) + GetTreasureBuff(status) +
             GetWeaponBuff(status);
    case S::activeSkillCooltimeReduce:
    case S::normalEnemyHealthPowerReduce:
    case S::bossEnemyHealthPowerReduce:
      return 1 - (1 - GetRelationshipBuff(status)) * (1 - GetTreasureBuff(status)) *
                     (1 - GetCardHoldBuff(status));
    case S::expGainMultiplier:
    case S::goldGainMultiplier:
      return d * GetAdBuff(status);
    case S::expGainIncrease:
      return d + GetGrowthBuff(status) + GetHorseBuff(status) + GetRelationshipBuff(status) +
             GetTreasureBuff(status) + GetCardStampBuff(status) + GetCardHoldBuff(status) +
             GetStampBuff(status);
    case S::goldGainIncrease:
      return d + GetGrowthBuff(status) + GetWeaponBuff(status) + GetRelationshipBuff(status) +
             GetTreasureBuff(status) + GetCardStampBuff(status) + GetCardHoldBuff(status) +
             GetStampBuff(status);
    case S::itemDropIncrease:
      return GetGrowthBuff(status) + GetRelationshipBuff(status);
    case S::equipmentDropIncrease:
      return GetTreasureBuff(status);
    case S::tongIncrease:
    case S::muIncrease:
    case S::jiIncrease:
      // Without growth this is 1, which leaves the powers and the weakness damage as they are.
      return GetGrowthBuff(status) + 1;
    default:
      return 0;
  }
}

// Overwrites one kept value. The derived values are not recomputed here, and the next UpdateStatus
// replaces the entry again when its number lies in 1 to 34.
void StatusManager::SetBuffValue(E_Status status, float value) {
  int i = Value(status);
  if (i <= 0 || i >= kStatusCount) {
    engine::Log::Error("SetBuffValue: no stat " + std::to_string(i));
    return;
  }
  buffList[i] = value;
}

float StatusManager::Kept(int index) const {
  return index > 0 && index < static_cast<int>(buffList.size()) ? buffList[index] : 0.0f;
}

float StatusManager::GetBuffValue(E_Status status) const {
  return Kept(Value(status));
}

float StatusManager::GetBuffValue(E_CalculatedStatus status) const {
  // Derived stats are numbered from 100 up, so 103 is read from entry 3, where
  // UpdateCalulatedStatus put it.
  int i = static_cast<int>(status) - 100;
  return i >= 0 && i < static_cast<int>(calculatedBuffList.size()) ? calculatedBuffList[i] : 0.0f;
}

// Works from kept values alone, so it is only as fresh as buffList. Both factors count in full: if
// either is still 0, the derived stat is 0 too.
float StatusManager::Calculated(E_CalculatedStatus status) const {
  auto k = [this](S s) { return GetBuffValue(s); };
  switch (status) {
    case E_CalculatedStatus::weaknessDamage:
      return k(S::weaknessDamageIncrease) * k(S::jiIncrease);
    case E_CalculatedStatus::normalAttackDamage:
      return k(S::normalAttackDamageIncrease) * k(S::normalAttackDamageMultiplier);
    case E_CalculatedStatus::attackDamageFire:
      return k(S::attackDamageIncreaseFire) * k(S::attackDamageMultiplierFire);
    case E_CalculatedStatus::attackDamageWater:
      return k(S::attackDamageIncreaseWater) * k(S::attackDamageMultiplierWater);
    case E_CalculatedStatus::attackDamageNature:
      return k(S::attackDamageIncreaseNature) * k(S::attackDamageMultiplierNature);
    case E_CalculatedStatus::moveSpeed:
      return k(S::moveSpeedIncrease) * k(S::moveSpeedMultiplier);
    case E_CalculatedStatus::attackSpeed:
      return k(S::attackSpeedIncrease) * k(S::attackSpeedMultiplier);
    case E_CalculatedStatus::expGain:
      return k(S::expGainIncrease) * k(S::expGainMultiplier);
    case E_CalculatedStatus::goldGain:
      return k(S::goldGainIncrease) * k(S::goldGainMultiplier);
    default:
      return 0;
  }
}

void StatusManager::UpdateCalulatedStatus() {
  for (int value = 103; value <= 111; ++value)
    calculatedBuffList[value - 100] = Calculated(static_cast<E_CalculatedStatus>(value));
  // Each factor loses its fraction before the multiplication: 100, 2.9 and 1.5 give 100 * 2 * 1 =
  // 200, not 435. A factor between 0 and 1 makes the whole power 0.
  nowAttackPowerReal = Whole(GetBuffValue(S::attackDamageIncrease)) *
                       Whole(GetBuffValue(S::attackDamageMultiplier)) *
                       Whole(GetBuffValue(S::muIncrease));
  nowHealthPowerReal = Whole(GetBuffValue(S::healthPowerIncrease)) *
                       Whole(GetBuffValue(S::healthPowerMultiplier)) *
                       Whole(GetBuffValue(S::tongIncrease));
}

void StatusManager::LogAllStatus() {
  RowsPass pass(*this);
  // The two powers are the kept ones from the last update, while the source lines below are
  // computed now, so they can disagree when the record has changed since.
  engine::Log::Info("attack power " + nowAttackPowerReal.ToString());
  engine::Log::Info("health power " + nowHealthPowerReal.ToString());
  for (int value = 1; value <= kStatCount; ++value) {
    S s = static_cast<S>(value);
    const Database::StatusData* row = StatusRow(value);
    std::string text = "▣ " + StatusNames::Of(value) + ":\n";
    auto line = [&text](const char* label, float v) { text += label + Number(v) + "\n"; };
    line("기본: ", row ? row->default_value : 0.0f);
    line("티어: ", GetTierBuff(s));
    line("무기: ", GetWeaponBuff(s));
    line("명마: ", GetHorseBuff(s));
    line("보물: ", GetTreasureBuff(s));
    line("훈련: ", GetTrainingBuff(s));
    line("성장: ", GetGrowthBuff(s));
    line("카홀: ", GetCardHoldBuff(s));
    line("스킬: ", GetLeaderSkillPassiveSkill(s));
    line("스벞: ", GetSkillTimeBuff(s));
    line("인연: ", GetRelationshipBuff(s));
    line("인장: ", GetStampBuff(s));
    line("카인: ", GetCardStampBuff(s));
    line("애드: ", GetAdBuff(s));
    text += "∴결과: " + Number(RefreshBuff(s));
    engine::Log::Error(text);
  }
}

// ---- Sources ---------------------------------------------------------------------------------

float StatusManager::GetTierBuff(E_Status status) {
  if (!IsPowerMultiplier(status)) return 0;
  RowsPass pass(*this);
  auto row = record_ ? RecordTables::UserTier(record_->user.userTier) : nullptr;
  if (!row) {
    engine::Log::Error("Stats: no tier row for the player's tier; the tier counts as 1");
    // A 0 here would wipe out the whole product in Formula.
    return 1;
  }
  return status == S::attackDamageMultiplier ? row->value1 : row->value2;
}

// Bonuses add up within this source, and Formula then multiplies or adds the total. For
// attackDamageMultiplier the sum starts at 1: two weapons with own values 0.1 and 0.2, the second
// equipped with 0.5, give 1 + 0.1 + 0.2 + 0.5 = 1.8.
float StatusManager::GetWeaponBuff(E_Status status) {
  RowsPass pass(*this);
  float v = status == S::attackDamageMultiplier ? 1.0f : 0.0f;
  switch (status) {
    case S::attackDamageMultiplier:
      for (const auto& w : rows_.weapons) {
        v += w.row->own_stat1_value;
        if (w.equipped) v += w.row->equip_stat1_value;
      }
      return v;
    case S::criticalDamageIncrease:
      // Equal column numbers do not mean equal stats: equip_stat2 is critical damage here, while
      // own_stat2 is the gold gain below.
      for (const auto& w : rows_.weapons)
        if (w.equipped) v += w.row->equip_stat2_value;
      return v;
    case S::attackSpeedIncrease:
      for (const auto& w : rows_.weapons) {
        v += w.row->own_stat3_value;
        if (w.equipped) v += w.row->equip_stat3_value;
      }
      return v;
    case S::goldGainIncrease:
      for (const auto& w : rows_.weapons) v += w.row->own_stat2_value;
      return v;
    default:
      return 0;
  }
}

// Works like GetWeaponBuff, with healthPowerMultiplier as the product that starts at 1.
float StatusManager::GetHorseBuff(E_Status status) {
  RowsPass pass(*this);
  float v = status == S::healthPowerMultiplier ? 1.0f : 0.0f;
  switch (status) {
    case S::healthPowerMultiplier:
      for (const auto& h : rows_.horses) {
        v += h.row->own_stat1_value;
        if (h.equipped) v += h.row->equip_stat1_value;
      }
      return v;
    case S::attackDamageReduce:
      for (const auto& h : rows_.horses) {
        v += h.row->own_stat3_value;
        if (h.equipped) v += h.row->equip_stat3_value;
      }
      return v;
    case S::moveSpeedIncrease:
      for (const auto& h : rows_.horses)
        if (h.equipped) v += h.row->equip_stat2_value;
      return v;
    case S::expGainIncrease:
      for (const auto& h : rows_.horses) v += h.row->own_stat2_value;
      return v;
    default:
      return 0;
  }
}

float StatusManager::GetTreasureBuff(E_Status status) {
  int itemIdx = TreasureItemFor(status);
  if (itemIdx == 0) return 0;
  // The answer when the treasure is not held, not on or without a table row: 1 for a product and 0
  // for a sum, so nothing changes.
  float neutral = IsPowerMultiplier(status) ? 1.0f : 0.0f;
  RowsPass pass(*this);
  if (!record_) return neutral;
  const EquipmentInfo* held =
      record_->inventory.GetInventoryItem(E_InventoryItemType::treasure, itemIdx);
  if (!held || !held->isOn()) return neutral;
  auto row = RecordTables::Treasure(itemIdx);
  if (!row) {
    engine::Log::Error("Stats: no treasure row " + std::to_string(itemIdx));
    return neutral;
  }
  // Bonus is used as a bare extra, so a product needs 1 added: 0.25 becomes 1.25.
  if (IsPowerMultiplier(status)) return TreasureRules::Bonus(*row, held->level) + 1;
  return TreasureRules::Bonus(*row, held->level);
}

// The first table row for the stat gives the step per level, so level 4 with a step of 0.5 gives
// 2, and level 0 gives 0.
float StatusManager::GetTrainingBuff(E_Status status) {
  RowsPass pass(*this);
  if (!record_) return 0;
  int level = record_->training.GetTrainingLevel(status);
  for (const auto& row : DatabaseTraining::TrainingData::TrainingDataList)
    if (row->status_idx == Value(status)) return row->levelup_training_value * level;
  return 0;
}

float StatusManager::GetGrowthBuff(E_Status status) {
  RowsPass pass(*this);
  if (!record_) return 0;
  // Growth levels come from the same lookup as training levels; only the table with the step
  // differs.
  int level = record_->training.GetTrainingLevel(status);
  for (const auto& row : DatabaseTraining::GrowthData::GrowthDataList)
    if (row->status_idx == Value(status)) return row->levelup_growth_value * level;
  return 0;
}

float StatusManager::GetCardHoldBuff(E_Status status) {
  if (!CardHoldServes(status)) return 0;
  RowsPass pass(*this);
  float sum = 0;
  // Level 1 gives the start value alone. A card at level 3 with start 0.05 and step 0.01 adds 0.05
  // + 0.01 * 2 = 0.07, so a power multiplier with just this card is 1.07.
  for (const auto& card : rows_.cards)
    if (card.row->status_idx == Value(status))
      sum += card.row->own_value_start + card.row->own_value_levelup * (card.level - 1);
  return IsPowerMultiplier(status) ? sum + 1 : sum;
}

float StatusManager::GetLeaderSkillPassiveSkill(E_Status status) {
  if (status != S::attackDamageMultiplierFire && status != S::attackDamageMultiplierWater &&
      status != S::attackDamageMultiplierNature)
    return 0;
  RowsPass pass(*this);
  const DatabaseSkill::LeaderSkillData* skill = rows_.leaderPassive;
  if (!skill) return 0;
  // buff_idx and the two coefficient lists run in parallel, and the first entry for the stat
  // decides. The level counts in full, unlike for cards: 0.2 + 0.05 * 2 = 0.3 at level 2.
  for (std::size_t i = 0; i < skill->buff_idx.size(); ++i)
    if (skill->buff_idx[i] == Value(status))
      return At(skill->skill_coefficient, i) +
             At(skill->levelup_coefficient, i) * rows_.leaderPassiveLevel;
  return 0;
}

float StatusManager::GetRelationshipBuff(E_Status status) {
  if (!RelationshipServes(status)) return 0;
  RowsPass pass(*this);
  float v = IsPowerMultiplier(status) ? 1.0f : 0.0f;
  // Here too the level counts in full: start 0.1 and increase 0.02 at level 5 add 0.2. Several
  // collections for one stat add up.
  for (const auto& c : rows_.collections)
    if (c.buff == Value(status)) v += c.start + c.increase * c.level;
  return v;
}

float StatusManager::GetStampBuff(E_Status status) {
  RowsPass pass(*this);
  float sum = 0;
  for (const auto& stamp : rows_.stamps)
    if (stamp.status == Value(status)) sum += stamp.value;
  return IsPowerMultiplier(status) ? sum + 1 : sum;
}

// For the powers Formula multiplies this with GetStampBuff, so 1.1 from one and 1.2 from the other
// give 1.32, not 1.3.
float StatusManager::GetCardStampBuff(E_Status status) {
  RowsPass pass(*this);
  float sum = 0;
  for (const auto& stamp : rows_.cardStamps)
    if (stamp.status == Value(status)) sum += stamp.value;
  return IsPowerMultiplier(status) ? sum + 1 : sum;
}

float StatusManager::GetAdBuff(E_Status status) {
  // The slot is cast to both E_StoreBuff and E_Ad below, so the two enums must number the same
  // boost alike.
  int slot = 0;
  float multiplier = 1.5f;
  switch (status) {
    case S::attackDamageMultiplier:
      slot = 0;
      multiplier = 2.0f;
      break;
    case S::moveSpeedMultiplier:
      slot = 1;
      break;
    case S::expGainMultiplier:
      slot = 2;
      break;
    case S::goldGainMultiplier:
      slot = 3;
      break;
    default:
      return 0;
  }
  RowsPass pass(*this);
  if (!record_) return 1;
  // Store and ad buffs do not stack: either one gives the multiplier once.
  if (record_->store.GetBuff(static_cast<E_StoreBuff>(slot))) return multiplier;
  if (!(record_->advertisement.GetBuff(static_cast<E_Ad>(slot)) < DateTime::UtcNow()))
    return multiplier;
  return 1;
}

// Running buffs on one stat add up before they multiply: 0.5 and 0.3 give 1.8, not 1.95. An entry
// past its end no longer counts here, even while it is still in the list.
float StatusManager::GetSkillTimeBuff(E_Status status) const {
  if (!TimeBuffServes(status)) return 0;
  float now = engine::Time::time();
  float v = 1;
  for (const TimeBuff& buff : timeBuffList)
    if (buff.type == status && buff.endTime > now && buff.value != 0) v += buff.value;
  return v;
}

// ---- Equipment sums --------------------------------------------------------------------------

std::array<float, 3> StatusManager::GetSumByWeaponTotal() {
  std::array<float, 3> sum{0, 0, 0};
  RowsPass pass(*this);
  if (!record_) return sum;
  int count = OwnedStatRows::WeaponRankCount();
  // Weapon ids are 200 plus the rank, so id 203 looks up rank 3. Only own stats are summed,
  // equipped or not, and without the 1 that GetWeaponBuff starts from.
  for (int id = 201; id <= 200 + count; ++id) {
    const EquipmentInfo* held =
        record_->inventory.GetInventoryItem(E_InventoryItemType::weapon, id);
    if (!held || !held->isOn()) continue;
    const auto* row = OwnedStatRows::WeaponLevel(id - 200, held->level);
    if (!row) {
      engine::Log::Error("Stats: no weapon level row for " + std::to_string(id));
      continue;
    }
    sum[0] += row->own_stat1_value;
    sum[1] += row->own_stat2_value;
    sum[2] += row->own_stat3_value;
  }
  return sum;
}

std::array<float, 3> StatusManager::GetSumByHorseTotal() {
  std::array<float, 3> sum{0, 0, 0};
  RowsPass pass(*this);
  if (!record_) return sum;
  int count = OwnedStatRows::HorseRankCount();
  for (int id = 301; id <= 300 + count; ++id) {
    const EquipmentInfo* held = record_->inventory.GetInventoryItem(E_InventoryItemType::horse, id);
    if (!held || !held->isOn()) continue;
    const auto* row = OwnedStatRows::HorseLevel(id - 300, held->level);
    if (!row) {
      engine::Log::Error("Stats: no horse level row for " + std::to_string(id));
      continue;
    }
    sum[0] += row->own_stat1_value;
    sum[1] += row->own_stat2_value;
    sum[2] += row->own_stat3_value;
  }
  return sum;
}

// Sets record either way, to null when the treasure or the player's record is missing, so an
// earlier pointer does not survive a false answer.
bool StatusManager::GetEquip(int itemIdx, EquipmentInfo*& record) {
  RowsPass pass(*this);
  record = record_ ? record_->inventory.GetInventoryItem(E_InventoryItemType::treasure, itemIdx)
                   : nullptr;
  return record != nullptr;
}

// ---- Timed skill buffs -----------------------------------------------------------------------

void StatusManager::SetTimeBuff(E_Status status, float value, float duration) {
  // The end is fixed in engine time at the call: a duration of 5 set at time 12 ends at 17. Each
  // call adds its own entry and does not extend or replace a running buff on the same stat.
  StartRoutine(IETimeBuff(status, value, engine::Time::time() + duration));
}

engine::Routine StatusManager::IETimeBuff(E_Status status, float value, float endTime) {
  timeBuffList.push_back({status, value, endTime});
  UpdateStatus();
  co_await engine::WaitForSeconds{endTime - engine::Time::time()};
  // UpdateTimeBuff erases an expired entry only when its end lies strictly before now; the two
  // extra frames give the clock room to move past endTime.
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  UpdateTimeBuff();
  UpdateStatus();
}

void StatusManager::UpdateTimeBuff() {
  float now = engine::Time::time();
  // Walks backwards, so erasing an entry does not shift the ones still to be visited.
  for (std::size_t i = timeBuffList.size(); i-- > 0;)
    if (timeBuffList[i].endTime < now || timeBuffList[i].value == 0)
      timeBuffList.erase(timeBuffList.begin() + static_cast<std::ptrdiff_t>(i));
}

void StatusManager::StopAllTimeBuff() {
  for (TimeBuff& buff : timeBuffList) {
    // The zero value makes UpdateTimeBuff erase the entry whatever the clock says.
    buff.value = 0;
    buff.endTime = 0;
  }
  // Ends the waiting IETimeBuff routines, which would otherwise wake later and refresh the stats
  // for buffs already gone.
  StopAllRoutines();
  UpdateTimeBuff();
  UpdateStatus();
  NeighbourServices::ruleScreens().CloseBuffBox();
}

// ---- Damage ----------------------------------------------------------------------------------

E_Advantage StatusManager::GetAttributeAdvantage(E_Attribute acting, E_Attribute target) const {
  int a = static_cast<int>(acting);
  int t = static_cast<int>(target);
  if (a < 0 || a >= 4 || t < 0 || t >= 4) return E_Advantage::none;
  return advantageTable[a][t];
}

void StatusManager::CalculateMyAttackDamage(ActionData& action) const {
  // The weakness value replaces the 1 as a complete factor, so 1.5 means half as much damage
  // again. The critical and attribute bonuses below are kept as bare extras and get their 1 added.
  float f = action.advantage() == E_Advantage::upper
                ? GetBuffValue(E_CalculatedStatus::weaknessDamage)
                : 1.0f;

  if (action.attackType == E_Attack::leaderSkill) {
    // Without its row the hit is logged and f stays as it is, which amounts to a coefficient of 1.
    if (action.leaderSkillData)
      f *= At(action.leaderSkillData->skill_coefficient, 0) +
           At(action.leaderSkillData->levelup_coefficient, 0) * action.level;
    else
      engine::Log::Error("CalculateMyAttackDamage: a leader-skill hit without its skill row");
  } else if (action.attackType == E_Attack::followerSkill) {
    if (action.skillData)
      f *= action.skillData->skill_coefficient +
           action.skillData->levelup_coefficient * action.level;
    else
      engine::Log::Error("CalculateMyAttackDamage: a skill hit without its skill row");
  }

  float fatal = GetBuffValue(S::fatalDamageIncrease) + 1;
  float critical = GetBuffValue(S::criticalDamageIncrease) + 1;
  float normal = GetBuffValue(E_CalculatedStatus::normalAttackDamage) + 1;
  // The kinds nest. With kept values of 1 for fatal, 0.5 for critical and 0.2 for normal, the
  // factors are 2, 1.5 and 1.2, so f grows by 3.6 on a fatal hit, 1.8 on a critical one and 1.2 on
  // a normal one.
  switch (action.criticalType) {
    case E_Critical::fatal:
      f *= fatal;
      f *= critical;
      f *= normal;
      break;
    case E_Critical::critical:
      f *= critical;
      f *= normal;
      break;
    case E_Critical::normal:
      f *= normal;
      break;
  }

  E_Attribute attribute =
      action.actionCard ? action.actionCard->cardBaseData().attribute : E_Attribute::none;
  switch (attribute) {
    case E_Attribute::red:
      f *= GetBuffValue(E_CalculatedStatus::attackDamageFire) + 1;
      break;
    case E_Attribute::blue:
      f *= GetBuffValue(E_CalculatedStatus::attackDamageWater) + 1;
      break;
    case E_Attribute::green:
      f *= GetBuffValue(E_CalculatedStatus::attackDamageNature) + 1;
      break;
    default:
      break;
  }

  // Negative because the value is a change to the target's health: power 1000 with f at 3.6 gives
  // about -3600.
  action.targetChangedHealthPowerValue = BigNumber::MultiplyWithFloat(nowAttackPowerReal, -f);
}

E_Critical StatusManager::RollCritical() const {
  return RollCritical(engine::Random::Engine());
}

E_Critical StatusManager::RollCritical(engine::Random::Source& random) const {
  float criticalRate = GetBuffValue(S::criticalRateIncrease);
  // Drawn first and on every call. The second draw is made only at a critical rate of 1 or more,
  // so a call takes one or two numbers from the source, and reordering the draws would change the
  // results of a seeded run.
  float r = engine::Random::Value(random);
  // Fatal hits open up once the critical rate reaches 1. At 0.99 the fatal rate is not looked at;
  // at 1 with a fatal rate of 0.2, a second draw below 0.2 is fatal and otherwise the first draw
  // decides.
  bool fatal =
      criticalRate >= 1 && engine::Random::Value(random) < GetBuffValue(S::fatalRateIncrease);
  if (fatal) return E_Critical::fatal;
  if (r < criticalRate) return E_Critical::critical;
  return E_Critical::normal;
}
