/*
 * Prices and carries out the growth of cards, slots, leader skills and collections. Each operation
 * finds the current level and price, returns a reason if a condition fails, and only then opens a
 * batch and changes the record. Prices depend on the current level, so they are read before
 * anything is raised. Card prices come from the table manager, the other prices from the static
 * tables. Collections cost nothing: they follow the upgrade levels of their members, and their
 * level sets the bonus.
 */
#include "player/CardGrowth.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/Database/CommonData.h"
#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseCard/CollectionData.h"
#include "data/DatabaseEquipment/EquipmentCollectionData.h"
#include "data/DatabaseSkill/LeaderSkillData.h"
#include "data/DatabaseSkill/LeaderSkillLevelUpData.h"
#include "data/RowLookup.h"
#include "data/TableDataManager.h"
#include "core/PlainText.h"
#include "player/CardInfo.h"
#include "player/NeighbourServices.h"
#include "player/RecordChanges.h"
#include "player/UserInfo.h"

// Attribute 2 gives blue and 3 green. Everything else, unknown numbers included, falls through to
// red, so there is always a currency to charge.
E_Currency CardGrowth::LevelUpCurrency(int attribute) {
  if (attribute == 2) return E_Currency::BlueEnchantStone;
  if (attribute == 3) return E_Currency::GreenEnchantStone;
  return E_Currency::RedEnchantStone;
}

CardGrowth::CardPrices CardGrowth::PricesOf(const CardInfo& card) {
  CardPrices p;
  auto row = card.data();
  // The prices come from the scene's table manager; without one the card is at its cap.
  const TableDataManager* tables =
      TableDataManager::Exists() ? TableDataManager::Instance() : nullptr;
  // The default cap of 0 makes CheckLevelUp answer atCap, since no level is below 0.
  if (!row || !tables) return p;
  p.grade = row->grade;
  p.cap = tables->GetMaxLevel(row->grade, card.enforcement);
  // The same lookup as cap, but at the last upgrade level: the highest level the card can ever
  // reach, rather than the one it can reach now.
  p.finalCap = tables->GetMaxLevel(row->grade, kMaxEnforcement);
  p.levelUpCurrency = LevelUpCurrency(row->attribute);
  p.levelUpPrice = tables->GetCardLevelUpPrice(row->grade, card.level);
  p.copiesNeeded = tables->GetCardEnforcementUpCount(row->grade, card.enforcement);
  p.upgradePrice = tables->GetCardEnforcementUpPrice(row->grade, card.enforcement);
  return p;
}

CardGrowth::Result CardGrowth::CheckLevelUp(const UserInfo& record, const CardInfo& card) {
  if (!card.isOn() || !card.data()) return Result::noCard;
  CardPrices p = PricesOf(card);
  // The cap is tested before the stones, so a capped card reports atCap even when the player is
  // also short of stones.
  if (card.level >= p.cap) return Result::atCap;
  if (!record.user.IsPurchasableInBi(p.levelUpCurrency, p.levelUpPrice))
    return Result::currencyShort;
  return Result::ok;
}

CardGrowth::Result CardGrowth::LevelUp(UserInfo& record, CardInfo& card) {
  Result r = CheckLevelUp(record, card);
  if (r != Result::ok) return r;
  // Taken before the level rises, because the price is looked up by the current level.
  CardPrices p = PricesOf(card);
  // The batch must be open before the first change, so that the payment and the new level count as
  // one change of the record.
  RecordChanges::Batch batch;
  record.user.AddCurrency(p.levelUpCurrency, BigInteger(0) - p.levelUpPrice);
  card.level += 1;
  RecordChanges::Changed(RecordChangeKind::inventory);
  return Result::ok;
}

CardGrowth::Result CardGrowth::CheckUpgrade(const UserInfo& record, const CardInfo& card) {
  if (!card.isOn() || !card.data()) return Result::noCard;
  if (card.enforcement >= kMaxEnforcement) return Result::atCap;
  CardPrices p = PricesOf(card);
  // An upgrade needs the card at the cap of its present upgrade level; copies and pearls are
  // looked at only after that.
  if (card.level < p.cap) return Result::belowCap;
  if (card.count < p.copiesNeeded) return Result::copiesShort;
  if (!record.user.IsPurchasableInBi(E_Currency::Pearl, p.upgradePrice)) return Result::pearlsShort;
  return Result::ok;
}

CardGrowth::Result CardGrowth::Upgrade(UserInfo& record, CardInfo& card, BigInteger& paid) {
  Result r = CheckUpgrade(record, card);
  if (r != Result::ok) return r;
  // Copies and pearls are both looked up by the current upgrade level, so they must be read before
  // enforcement rises; afterwards they would be those of the next upgrade.
  CardPrices p = PricesOf(card);
  RecordChanges::Batch batch;
  card.count -= p.copiesNeeded;
  card.enforcement += 1;
  record.user.AddCurrency(E_Currency::Pearl, BigInteger(0) - p.upgradePrice);
  paid = p.upgradePrice;
  return Result::ok;
}

float CardGrowth::CopiesFill(int copies, int needed) {
  if (needed <= 0) return 1;
  // Both counts become floats before the division, since 3 / 4 in integers would be 0 instead of
  // 0.75. Having 9 of 4 clamps to 1.
  return std::clamp(static_cast<float>(copies) / static_cast<float>(needed), 0.0f, 1.0f);
}

bool CardGrowth::SlotOpenPrice(int n, BigInteger& price) {
  if (n < 1 || n > kMaxSlots) return false;
  // Both sides are lowered, so the case of the table's key does not matter: slot 3 looks for
  // cardslotopenprice3.
  std::string key = PlainText::AsciiLower("cardSlotOpenPrice" + std::to_string(n));
  for (const auto& row : Database::CommonData::CommonDataList) {
    if (row && PlainText::AsciiLower(row->key) == key) {
      // A negative value counts as no price. The first matching row decides, and price is left
      // untouched on failure.
      if (row->value < 0) return false;
      price = BigInteger(static_cast<int64_t>(row->value));
      return true;
    }
  }
  return false;
}

CardGrowth::Result CardGrowth::OpenSlot(UserInfo& record, BigInteger& paid) {
  // The next slot is one past those open: with 8 open, n is 9 and the cap refuses it.
  int n = record.user.openSlotCount + 1;
  if (n > kMaxSlots) return Result::atCap;
  BigInteger price;
  if (!SlotOpenPrice(n, price)) return Result::noPrice;
  if (!record.user.IsPurchasableInBi(E_Currency::Pearl, price)) return Result::pearlsShort;
  RecordChanges::Batch batch;
  record.user.openSlotCount = n;
  record.user.AddCurrency(E_Currency::Pearl, BigInteger(0) - price);
  paid = price;
  // Slots are logged after the eight formation slots' own ids.
  nlohmann::ordered_json log = {
      {"type", 2}, {"type_id", record.user.openSlotCount + 8}, {"count", price.ToString()}};
  NeighbourServices::economyLog().LogPearlData(log);
  return Result::ok;
}

// The current level picks the row and the grade picks the column: level 3 at grade 2 reads
// currency_value2 of row 3. A grade outside 1 to 5 has no column and so no price.
bool CardGrowth::LeaderSkillPrice(int grade, int level, BigInteger& price) {
  auto row = Tabrel::QX::RowLookup::Find(DatabaseSkill::LeaderSkillLevelUpData::LeaderSkillLevelUpDataMap, level);
  if (!row) return false;
  int value = 0;
  switch (grade) {
    case 1: value = row->currency_value1; break;
    case 2: value = row->currency_value2; break;
    case 3: value = row->currency_value3; break;
    case 4: value = row->currency_value4; break;
    case 5: value = row->currency_value5; break;
    default: return false;
  }
  if (value < 0) return false;
  price = BigInteger(value);
  return true;
}

CardGrowth::Result CardGrowth::LevelUpLeaderSkill(UserInfo& record,
                                                  const DatabaseSkill::LeaderSkillData& skill,
                                                  int grade, BigInteger& paid) {
  // This one reading serves the cap test, the price and the new level, so the price paid always
  // belongs to the step taken.
  int level = record.training.GetLeaderSkillLevel(skill.idx);
  if (level >= record.training.GetLeaderSkillMaxLevel(skill)) return Result::atCap;
  BigInteger price;
  if (!LeaderSkillPrice(grade, level, price)) return Result::noPrice;
  if (!record.user.IsPurchasableInBi(E_Currency::Pearl, price)) return Result::pearlsShort;
  RecordChanges::Batch batch;
  record.user.AddCurrency(E_Currency::Pearl, BigInteger(0) - price);
  record.training.SetLeaderSkillLevel(skill.idx, level + 1);
  paid = price;
  return Result::ok;
}

int CardGrowth::MinimumEnforcement(UserInfo& record, const DatabaseCard::CollectionData& row) {
  // Starting at the highest upgrade level lets any member lower it: members at 3, 1 and 4 give 1.
  // One member not owned ends the search with -1, whatever the others have.
  int minimum = kMaxEnforcement;
  for (int cardIdx : row.card_idx) {
    const CardInfo* card = record.inventory.GetCard(cardIdx);
    if (!card || !card->isOn()) return -1;
    minimum = std::min(minimum, card->enforcement);
  }
  return minimum;
}

int CardGrowth::MinimumEnforcement(UserInfo& record,
                                   const DatabaseEquipment::EquipmentCollectionData& row) {
  int minimum = kMaxEnforcement;
  for (int itemIdx : row.equip_idx) {
    const EquipmentInfo* item =
        record.inventory.GetInventoryItem(UserInfoInventory::GetItemType(itemIdx), itemIdx);
    if (!item || !item->isOn()) return -1;
    minimum = std::min(minimum, item->enforcement);
  }
  return minimum;
}

bool CardGrowth::CanAdvance(int storedLevel, int minimum) {
  if (minimum < 0) return false;
  // A collection not yet started needs only its members owned, even at upgrade level 0. Once
  // started, level 2 rises with a minimum of 3 but not of 2.
  if (storedLevel < 0) return true;
  return storedLevel < minimum && storedLevel < kMaxCollectionLevel;
}

CardGrowth::Result CardGrowth::AdvanceRelationship(UserInfo& record,
                                                   const DatabaseCard::CollectionData& row) {
  const RelationshipInfo* info = record.inventory.GetRelationship(row.idx);
  int stored = info ? info->level : -1;
  if (!CanAdvance(stored, MinimumEnforcement(record, row))) return Result::notReady;
  RecordChanges::Batch batch;
  // A collection not started is stored as -1, so the same + 1 starts it at level 0 or raises it by
  // one.
  record.inventory.SetRelationship(row.idx, stored + 1);
  RecordChanges::ChangedNow(RecordChangeKind::inventory);
  return Result::ok;
}

CardGrowth::Result CardGrowth::AdvanceEquipCollection(
    UserInfo& record, const DatabaseEquipment::EquipmentCollectionData& row) {
  const EquipCollectionInfo* info = record.inventory.GetEquipCollection(row.idx);
  int stored = info ? info->level : -1;
  if (!CanAdvance(stored, MinimumEnforcement(record, row))) return Result::notReady;
  RecordChanges::Batch batch;
  record.inventory.SetEquipCollection(row.idx, stored + 1);
  RecordChanges::ChangedNow(RecordChangeKind::inventory);
  return Result::ok;
}

float CardGrowth::CollectionValue(float start, float increase, int level) {
  // Level 0 gives the plain start value. A start of 2 with an increase of 0.5 gives 3.5 at level
  // 3.
  return start + increase * static_cast<float>(level);
}

std::vector<BuffInfo> CardGrowth::ActiveBuffs(UserInfo& record, bool isEquip) {
  std::vector<BuffInfo> buffs;
  if (isEquip) {
    for (const auto& info : record.inventory.equipCollections) {
      auto row = Tabrel::QX::RowLookup::Find(
          DatabaseEquipment::EquipmentCollectionData::EquipmentCollectionDataMap, info.idx);
      // A collection whose row is missing is skipped. Values are not summed, so two collections
      // with the same buff_idx give two entries.
      if (row)
        buffs.push_back({row->buff_idx, CollectionValue(row->buff_start_value,
                                                        row->buff_increase_value, info.level)});
    }
  } else {
    for (const auto& info : record.inventory.relationships) {
      auto row = Tabrel::QX::RowLookup::Find(DatabaseCard::CollectionData::CollectionDataMap, info.idx);
      if (row)
        buffs.push_back({row->buff_idx, CollectionValue(row->buff_start_value,
                                                        row->buff_increase_value, info.level)});
    }
  }
  return buffs;
}
