/*
 * Decides and carries out levelling, upgrading, combining and equipping of weapons and horses. An
 * item id carries both its kind and, in its last two digits, its rank; the rank gives the grade,
 * and grade plus enforcement select the row that holds the level cap and upgrade price. The
 * single-item actions return 0 or a refusal code, and make their checks before they touch the
 * record or report a quest. LevelUp and Enforce alternate: levels rise to the step's cap, then an
 * upgrade moves to the next step.
 */
#include "player/EquipmentRules.h"

#include <algorithm>

#include "data/DatabaseEquipment/EquipGradeData.h"
#include "data/DatabaseEquipment/HorseLevelData.h"
#include "data/DatabaseEquipment/WeaponLevelData.h"
#include "player/E_Currency.h"
#include "player/E_Quest.h"
#include "player/NeighbourServices.h"
#include "player/OwnedStatRows.h"
#include "player/RecordChanges.h"

namespace {

// Gives weapon and horse rows one shape. A null row comes back with found unset, which LevelUp
// tests before using the price.
template <class Row>
EquipmentRules::LevelRow ToLevelRow(const Row* row) {
  EquipmentRules::LevelRow out;
  if (!row) return out;
  out.found = true;
  out.currencyType = row->currency_type;
  out.currencyValue = row->currency_value;
  out.ownKinds = {row->own_stat1, row->own_stat2, row->own_stat3};
  out.own = {row->own_stat1_value, row->own_stat2_value, row->own_stat3_value};
  out.equipKinds = {row->equip_stat1, row->equip_stat2, row->equip_stat3};
  out.equip = {row->equip_stat1_value, row->equip_stat2_value, row->equip_stat3_value};
  return out;
}

const DatabaseEquipment::EquipGradeData* GradeRow(int grade, int enforcement) {
  const auto& map = DatabaseEquipment::EquipGradeData::EquipGradeDataMap;
  // Grade 3 at enforcement 2 is looked up under key 302.
  auto it = map.find(grade * 100 + enforcement);
  return it == map.end() ? nullptr : it->second.get();
}

EquipmentInfo* Entry(UserInfo& record, int itemIdx) {
  return record.inventory.GetInventoryItem(EquipmentRules::KindOf(itemIdx), itemIdx);
}

}  // namespace

E_Grade EquipmentRules::GetEquipmentGrade(int rank) {
  // Four ranks share a grade: 1 to 4 give 1, 5 to 8 give 2, 17 to 20 give 5. The clamp holds ranks
  // outside that span to grades 1 and 5.
  return static_cast<E_Grade>(std::clamp((rank - 1) / 4 + 1, 1, 5));
}

E_InventoryItemType EquipmentRules::KindOf(int itemIdx) {
  return IsHorse(itemIdx) ? E_InventoryItemType::horse : E_InventoryItemType::weapon;
}

int EquipmentRules::FirstId(E_InventoryItemType kind) {
  return kind == E_InventoryItemType::horse ? 301 : 201;
}

EquipmentRules::LevelRow EquipmentRules::GetLevelRow(int itemIdx, int level) {
  // Item 307 has rank 7.
  int rank = itemIdx % 100;
  if (IsHorse(itemIdx)) return ToLevelRow(OwnedStatRows::HorseLevel(rank, level));
  return ToLevelRow(OwnedStatRows::WeaponLevel(rank, level));
}

// cap and price belong to the entry's present enforcement, absoluteCap to the highest one. A null
// entry or a missing row leaves the defaults of Step in place.
EquipmentRules::Step EquipmentRules::GetStep(const EquipmentInfo* entry, int itemIdx) {
  Step step;
  if (!entry) return step;
  int grade = static_cast<int>(GetEquipmentGrade(itemIdx % 100));
  if (const auto* row = GradeRow(grade, entry->enforcement)) {
    step.cap = row->max_level;
    step.price = row->enforcement_price;
  }
  if (const auto* last = GradeRow(grade, kMaxEnforcement)) step.absoluteCap = last->max_level;
  return step;
}

// For either kind, these differ from EquipStats only in the middle stat: a horse gives experience
// gain when owned but move speed when equipped, a weapon gold gain or critical damage.
std::array<E_Status, 3> EquipmentRules::OwnStats(E_InventoryItemType kind) {
  if (kind == E_InventoryItemType::horse)
    return {E_Status::healthPowerMultiplier, E_Status::expGainIncrease, E_Status::attackDamageReduce};
  return {E_Status::attackDamageMultiplier, E_Status::goldGainIncrease,
          E_Status::attackSpeedIncrease};
}

std::array<E_Status, 3> EquipmentRules::EquipStats(E_InventoryItemType kind) {
  if (kind == E_InventoryItemType::horse)
    return {E_Status::healthPowerMultiplier, E_Status::moveSpeedIncrease,
            E_Status::attackDamageReduce};
  return {E_Status::attackDamageMultiplier, E_Status::criticalDamageIncrease,
          E_Status::attackSpeedIncrease};
}

float EquipmentRules::UpgradeFill(int copies, int price, int enforcement) {
  // With no further upgrade or no positive price there is nothing to compare against, so one spare
  // copy already fills the bar. Otherwise it is full or empty, never partial.
  if (enforcement >= kMaxEnforcement || price <= 0) return copies > 0 ? 1.0f : 0.0f;
  return copies >= price ? 1.0f : 0.0f;
}

float EquipmentRules::CompoundFill(int copies) {
  // Each copy adds a fifth: 3 copies give 0.6, and 5 or more stay at 1.
  return std::clamp(copies * 0.2f, 0.0f, 1.0f);
}

int EquipmentRules::LevelUp(UserInfo& record, int itemIdx) {
  EquipmentInfo* entry = Entry(record, itemIdx);
  if (!entry || !entry->isOn()) return kNotOwned;
  LevelRow row = GetLevelRow(itemIdx, entry->level);
  Step step = GetStep(entry, itemIdx);
  // The row was read at the current level, so its price is the cost of leaving that level. A level
  // without a row is refused with the same code as a reached cap.
  if (entry->level >= step.cap || !row.found) return kStepCapReached;
  auto currency = static_cast<E_Currency>(row.currencyType);
  if (!record.user.IsPurchasableInBi(currency, BigInteger(row.currencyValue)))
    return kNotEnoughCurrency;
  IQuestReporter& quests = NeighbourServices::quests();
  quests.SetQuestData(E_Quest::equipmentLevelUp, 1);
  quests.SetQuestData(IsHorse(itemIdx) ? E_Quest::horseLevelUp : E_Quest::weaponLevelUp, 1);
  ++entry->level;
  record.user.AddCurrency(currency, BigInteger(-row.currencyValue));
  return 0;
}

int EquipmentRules::Enforce(UserInfo& record, int itemIdx) {
  EquipmentInfo* entry = Entry(record, itemIdx);
  if (!entry || !entry->isOn()) return kNotOwned;
  if (entry->enforcement >= kMaxEnforcement) return kFullyUpgraded;
  Step step = GetStep(entry, itemIdx);
  if (entry->level < step.cap) return kBelowCap;
  if (entry->count < step.price) return kTooFewCopiesToUpgrade;
  ++entry->enforcement;
  // The max keeps a negative table price from adding copies.
  entry->count -= std::max(step.price, 0);
  RecordChanges::Changed(RecordChangeKind::inventory);
  return 0;
}

int EquipmentRules::Compound(UserInfo& record, int itemIdx) {
  EquipmentInfo* entry = Entry(record, itemIdx);
  if (!entry) return kNotOwned;
  // The top rank has no next item to combine into; without this check, itemIdx + 1 would leave the
  // kind's ranks.
  if (itemIdx % 100 >= kRankCount) return kTopRank;
  if (entry->count < kCompoundCopies) return kTooFewCopies;
  IQuestReporter& quests = NeighbourServices::quests();
  quests.SetQuestData(E_Quest::equipmentCompound, 1);
  quests.SetQuestData(IsHorse(itemIdx) ? E_Quest::horseCompound : E_Quest::weaponCompound, 1);
  entry->count -= kCompoundCopies;
  record.inventory.AddInventoryItem(itemIdx + 1, BigInteger(1));
  return 0;
}

std::vector<int> EquipmentRules::CompoundAll(UserInfo& record, E_InventoryItemType kind) {
  std::vector<int> combined;
  int first = FirstId(kind);
  // Ids run upward so that copies made at one rank can be combined again at the next. The last id
  // is left out because it is the top rank.
  for (int id = first; id < first + kRankCount - 1; ++id) {
    EquipmentInfo* entry = Entry(record, id);
    if (!entry || !entry->isOn() || entry->count < kCompoundCopies) continue;
    // The quotient must be taken before the remainder overwrites the count. If kCompoundCopies is
    // 5, 12 copies make 2 of the next item and leave 2, and the quests count 2.
    int q = entry->count / kCompoundCopies;
    entry->count %= kCompoundCopies;
    record.inventory.AddInventoryItem(id + 1, BigInteger(q));
    IQuestReporter& quests = NeighbourServices::quests();
    quests.SetQuestData(E_Quest::equipmentCompound, q);
    quests.SetQuestData(IsHorse(id) ? E_Quest::horseCompound : E_Quest::weaponCompound, q);
    combined.push_back(id);
  }
  return combined;
}

int EquipmentRules::Equip(UserInfo& record, int itemIdx) {
  EquipmentInfo* entry = Entry(record, itemIdx);
  if (!entry || !entry->isOn()) return kNotOwned;
  int& slot = IsHorse(itemIdx) ? record.inventory.equippedHorse : record.inventory.equippedWeapon;
  // Returning here keeps a repeated equip of the same item from counting for the quest.
  if (slot == itemIdx) return kAlreadyEquipped;
  NeighbourServices::quests().SetQuestData(
      IsHorse(itemIdx) ? E_Quest::equipAnotherHorse : E_Quest::equipAnotherWeapon, 1);
  slot = itemIdx;
  RecordChanges::Changed(RecordChangeKind::inventory);
  return 0;
}
