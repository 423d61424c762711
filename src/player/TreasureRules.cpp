/*
 * Applies the three things that can be done with spare copies of a treasure or book: try a
 * level-up, exchange one, or sell them all. Each looks up the inventory entry by the group KindOf
 * derives from the index, returns a refusal text id before changing anything, and otherwise edits
 * the record passed in. Chance and SalePrice hold the arithmetic for the first and the last.
 */
#include "player/TreasureRules.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/DatabaseTreasure/TreasureData.h"
#include "engine/Random.h"
#include "player/E_Currency.h"
#include "player/E_Quest.h"
#include "player/NeighbourServices.h"
#include "player/RecordChanges.h"
#include "player/RecordTables.h"

std::shared_ptr<DatabaseTreasure::TreasureData> TreasureRules::Row(int idx) {
  return RecordTables::Treasure(idx);
}

E_InventoryItemType TreasureRules::KindOf(int idx) {
  // The index alone decides the group: 499 is a treasure, 500 a book.
  return idx >= 500 ? E_InventoryItemType::book : E_InventoryItemType::treasure;
}

float TreasureRules::Chance(const DatabaseTreasure::TreasureData& row, int level) {
  float lowest = RecordTables::CommonValue(kMinChanceRow);
  float chance = 1 - row.level_up_rate_decrease * static_cast<float>(level - 1);
  // Level 1 gives 1, and a decrease of 0.05 gives 1 - 0.05 x 4 = 0.8 at level 5. The inner min
  // keeps the lower bound from exceeding the upper, which std::clamp requires.
  return std::clamp(chance, std::min(lowest, 1.0f), 1.0f);
}

float TreasureRules::Bonus(const DatabaseTreasure::TreasureData& row, int level) {
  return level <= 0 ? 0.0f : row.increase_value * static_cast<float>(level);
}

float TreasureRules::UnitPrice() {
  return RecordTables::CommonValue("TreasureGachaPrice");
}

int TreasureRules::SalePrice(int copies) {
  // Rounds down once on the total, not per copy: 3 copies at 2.5 give 7. A negative count is taken
  // as 0.
  double total = std::floor(static_cast<double>(UnitPrice()) * std::max(copies, 0));
  // Capped before the cast, since converting a double beyond the int range is undefined.
  return total <= 0 ? 0 : total >= 2147483647.0 ? 2147483647 : static_cast<int>(total);
}

TreasureRules::Result TreasureRules::LevelUp(UserInfo& record, int idx) {
  Result result;
  EquipmentInfo* entry = record.inventory.GetInventoryItem(KindOf(idx), idx);
  auto row = Row(idx);
  if (!entry || !entry->isOn() || !row) {
    result.refusal = kNoCopy;
    return result;
  }
  if (entry->count <= 0 || entry->level >= row->max_level) {
    result.refusal = kTryRefused;
    return result;
  }
  result.success = Chance(*row, entry->level) > engine::Random::Value();
  if (result.success) {
    NeighbourServices::quests().SetQuestData(E_Quest::treasureLevelUp, 1);
    ++entry->level;
  }
  // Taken after a failed roll too; the count check above keeps it from going below 0.
  --entry->count;
  RecordChanges::ChangedNow(RecordChangeKind::inventory);
  return result;
}

TreasureRules::Result TreasureRules::Exchange(UserInfo& record, int idx) {
  Result result;
  EquipmentInfo* entry = record.inventory.GetInventoryItem(KindOf(idx), idx);
  auto row = Row(idx);
  if (!entry || !row || entry->level < row->max_level) {
    result.refusal = kBelowMax;
    return result;
  }
  if (entry->count <= 0) {
    result.refusal = kNoCopy;
    return result;
  }
  std::vector<int> candidates;
  for (const EquipmentInfo& other : record.inventory.treasures) {
    // The list holds both groups, so for a book only other books pass, and the item itself is
    // never its own target.
    if (other.idx == idx || KindOf(other.idx) != KindOf(idx)) continue;
    auto otherRow = Row(other.idx);
    if (otherRow && other.level < otherRow->max_level) candidates.push_back(other.idx);
  }
  if (candidates.empty()) {
    result.refusal = kNothingToExchange;
    return result;
  }
  result.target = candidates[static_cast<size_t>(
      engine::Random::Range(0, static_cast<int>(candidates.size())))];
  record.inventory.AddInventoryItem(result.target, BigInteger(1));
  // The list may have grown; find the item again.
  record.inventory.GetInventoryItem(KindOf(idx), idx)->count -= 1;
  RecordChanges::Changed(RecordChangeKind::inventory);
  return result;
}

TreasureRules::Result TreasureRules::Sell(UserInfo& record, int idx) {
  Result result;
  EquipmentInfo* entry = record.inventory.GetInventoryItem(KindOf(idx), idx);
  if (!entry || entry->count <= 0 || !record.inventory.IsMaxAll(KindOf(idx))) {
    result.refusal = kNoCopy;
    return result;
  }
  // Priced before the count is cleared below, or the sale would come to 0.
  result.diamonds = SalePrice(entry->count);
  entry->count = 0;
  NeighbourServices::economyLog().LogDiaData(
      IEconomyLog::GainRecord(kSaleLogType, BigInteger(result.diamonds)));
  record.user.AddCurrency(E_Currency::Dia, result.diamonds);
  return result;
}
