/*
 * Holds what the player owns and answers questions about it. A granted item id is first sorted
 * into a kind by its number range, then goes to the user's currencies, to AddCard or to
 * AddEquipment, and the change is reported through RecordChanges, which this code relies on for
 * saving. Lookups are linear searches that return pointers into the vectors, so adding an entry to
 * a list can invalidate pointers taken from it earlier. The current troop is not stored here but
 * read from the user part through UserInfoManager. The badge tests change nothing and compare
 * owned entries with table rows.
 */
#include "player/UserInfoInventory.h"

#include <algorithm>

#include "data/DatabaseCard/CollectionData.h"
#include "data/DatabaseEquipment/EquipmentCollectionData.h"
#include "data/DatabaseTreasure/TreasureData.h"
#include "engine/Log.h"
#include "player/BigAmount.h"
#include "player/E_Currency.h"
#include "player/RecordChanges.h"
#include "player/RecordTables.h"
#include "player/UserInfoManager.h"

namespace {

// Cards have their own ids inside the inventory; item 1012 is card 12.
constexpr int kCardItemBase = 1000;
constexpr int kTreasureGroup = 1;
constexpr int kBookGroup = 2;

// Returns the first match or null. The pointer aims into the vector and is good only until the
// list grows or shrinks.
template <class T>
T* FindByIdx(std::vector<T>& list, int idx) {
  for (T& entry : list)
    if (entry.idx == idx) return &entry;
  return nullptr;
}

void RefuseCount(const char* what, int idx, const BigInteger& count) {
  engine::Log::Error(std::string(what) + " " + std::to_string(idx) + ": count " + count.ToString() +
                     " would leave the int range; refused");
}

}  // namespace

UserInfoInventory::UserInfoInventory() {
  Repair();
}

// Each limit is the last id of its range and the tests run upward, so their order matters: 200 is
// currency, 201 a weapon, 501 a book. Ids 901 to 903 are currency again, 1001 to 1045 are cards,
// and 904 to 1000 belong to nothing. Zero and negative ids fall into the first range.
E_InventoryItemType UserInfoInventory::GetItemType(int itemIdx) {
  if (itemIdx <= 200) return E_InventoryItemType::currency;
  if (itemIdx <= 300) return E_InventoryItemType::weapon;
  if (itemIdx <= 400) return E_InventoryItemType::horse;
  if (itemIdx <= 500) return E_InventoryItemType::treasure;
  if (itemIdx <= 900) return E_InventoryItemType::book;
  if (itemIdx <= 903) return E_InventoryItemType::currency;
  if (itemIdx <= 1000) return E_InventoryItemType::none;
  if (itemIdx <= 1045) return E_InventoryItemType::card;
  return E_InventoryItemType::none;
}

UserInfoInventory::TroopInfo& UserInfoInventory::GetNowTroop() {
  // The index below is checked against kTroopCount, not the list's size, so the list must have
  // exactly that length first.
  if (troops.size() != kTroopCount) Repair();
  const UserInfoUser* user = UserInfoManager::user();
  // Without a user record the first troop serves, with no error logged.
  int now = user ? user->nowTroop : 0;
  if (now < 0 || now >= kTroopCount) {
    engine::Log::Error("nowTroop " + std::to_string(now) + " is no troop; using troop 0");
    now = 0;
  }
  return troops[now];
}

CardInfo* UserInfoInventory::GetCardInNowTroop(int slot) {
  // The slot is tested against the real length of the list, since GetNowTroop checks the number of
  // troops but not the slots in each. A slot naming a card that is not in the list also ends in
  // null, through GetCard.
  TroopInfo& troop = GetNowTroop();
  if (slot < 0 || slot >= static_cast<int>(troop.slots.size()) || troop.slots[slot] == 0)
    return nullptr;
  return GetCard(troop.slots[slot]);
}

CardInfo* UserInfoInventory::GetCard(int cardIdx) {
  return cardIdx == 0 ? nullptr : FindByIdx(cards, cardIdx);
}

std::vector<EquipmentInfo>& UserInfoInventory::ListOf(E_InventoryItemType kind) {
  if (kind == E_InventoryItemType::horse) return horses;
  if (kind == E_InventoryItemType::weapon) return weapons;
  return treasures;
}

EquipmentInfo* UserInfoInventory::GetInventoryItem(E_InventoryItemType kind, int itemIdx) {
  return FindByIdx(ListOf(kind), itemIdx);
}

RelationshipInfo* UserInfoInventory::GetRelationship(int idx) {
  return FindByIdx(relationships, idx);
}

EquipCollectionInfo* UserInfoInventory::GetEquipCollection(int idx) {
  return FindByIdx(equipCollections, idx);
}

// The change is reported even when the stored level was already as high and stays the same.
void UserInfoInventory::SetRelationship(int idx, int level) {
  if (RelationshipInfo* entry = GetRelationship(idx))
    entry->level = std::max(entry->level, level);
  else
    relationships.push_back(RelationshipInfo{idx, level});
  RecordChanges::Changed(RecordChangeKind::inventory);
}

void UserInfoInventory::SetEquipCollection(int idx, int level) {
  if (EquipCollectionInfo* entry = GetEquipCollection(idx))
    entry->level = std::max(entry->level, level);
  else
    equipCollections.push_back(EquipCollectionInfo{idx, level});
  RecordChanges::Changed(RecordChangeKind::inventory);
}

void UserInfoInventory::PlaceCard(int troop, int slot, int cardIdx) {
  if (troop < 0 || troop >= static_cast<int>(troops.size())) return;
  std::vector<int>& slots = troops[static_cast<size_t>(troop)].slots;
  // Clears the card's other slots before placing it, so a troop holds it once: with slots 5, 0, 7,
  // placing card 5 in slot 1 gives 0, 5, 7. Zero is left out because it marks an empty slot, not a
  // card.
  if (cardIdx != 0)
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
      if (i != slot && slots[static_cast<size_t>(i)] == cardIdx) slots[static_cast<size_t>(i)] = 0;
  if (slot >= 0 && slot < static_cast<int>(slots.size())) slots[static_cast<size_t>(slot)] = cardIdx;
  RecordChanges::Changed(RecordChangeKind::troop);
}

void UserInfoInventory::SetTroopLeader(int troop, int leader) {
  if (troop < 0 || troop >= static_cast<int>(troops.size())) return;
  troops[static_cast<size_t>(troop)].leader = leader;
  RecordChanges::Changed(RecordChangeKind::troop);
}

void UserInfoInventory::AddCard(int cardIdx, int count) {
  if (cardIdx == 0) return;
  bool found = false;
  // This pass only checks, so a refusal returns before anything has changed. The sum is taken in
  // 64 bits, where two ints cannot overflow.
  for (const CardInfo& card : cards) {
    if (card.idx != cardIdx) continue;
    // Must match the rule in the loop below: a single copy that wakes a level 0 card adds nothing
    // to its count.
    int64_t add = (card.level == 0 && count == 1) ? 0 : count;
    int64_t sum = static_cast<int64_t>(card.count) + add;
    if (sum < INT32_MIN || sum > INT32_MAX) {
      RefuseCount("card", cardIdx, BigInteger(count));
      return;
    }
  }
  for (CardInfo& card : cards) {
    if (card.idx != cardIdx) continue;
    found = true;
    // A placeholder given 1 copy ends at level 1 with its count unchanged; given 3, it ends at
    // level 1 with 3 more.
    if (card.level == 0) {
      card.level = 1;
      if (count == 1) count = 0;  // that copy becomes the card
    }
    card.count += count;
  }
  RecordChange change;
  change.kind = RecordChangeKind::inventory;
  if (!found) {
    change.newCards.push_back(cardIdx);
    cards.emplace_back(cardIdx, 1, count == 1 ? 0 : count);
  }
  // An existing card is reported too, but with newCards empty; only a card that had no entry is
  // listed as new.
  RecordChanges::Report(change);
}

void UserInfoInventory::AddEquipment(E_InventoryItemType kind, int itemIdx,
                                     const BigInteger& count) {
  std::vector<EquipmentInfo>& list = ListOf(kind);
  if (EquipmentInfo* entry = FindByIdx(list, itemIdx)) {
    // Added as BigInteger and converted afterwards, so a total beyond int is caught instead of
    // wrapping around. The entry is written only once the conversion has succeeded.
    std::optional<int> sum = BigAmount::ToInt(BigInteger(entry->count) + count);
    if (!sum) return RefuseCount("item", itemIdx, count);
    entry->count = *sum;
    if (entry->level == 0) entry->level = 1;
    // Nothing is reported for an item already in the list; the caller, AddInventoryItem, reports
    // the change.
    return;
  }
  // Decides how many copies of a new entry are spare: 3 copies of a book leave 2, while 3 of a
  // weapon stay 3. Max stops a count of 0 from becoming -1.
  bool isTreasureKind = kind == E_InventoryItemType::book || kind == E_InventoryItemType::treasure;
  // The first copy of a treasure or book becomes the item itself.
  std::optional<int> spare = BigAmount::ToInt(
      isTreasureKind ? BigInteger::Max(count - BigInteger(1), BigInteger(0)) : count);
  if (!spare) return RefuseCount("item", itemIdx, count);
  EquipmentInfo entry;
  entry.idx = itemIdx;
  entry.level = 1;
  entry.count = *spare;
  list.push_back(entry);
  RecordChange change;
  change.kind = RecordChangeKind::inventory;
  if (isTreasureKind)
    change.newTreasure = true;
  else
    change.newEquipment.push_back(itemIdx);
  RecordChanges::Report(change);
}

void UserInfoInventory::AddInventoryItem(const InventoryItemInfo& item) {
  AddInventoryItem(item.idx, item.count);
}

void UserInfoInventory::AddInventoryItem(int itemIdx, const BigInteger& count) {
  // What the item adds and its new mark are one change.
  RecordChanges::Batch one;
  E_InventoryItemType kind = GetItemType(itemIdx);
  switch (kind) {
    case E_InventoryItemType::currency:
      // The item id is itself the E_Currency value, so the two numberings have to stay aligned.
      // With no user record nothing is credited.
      if (UserInfoUser* user = UserInfoManager::user())
        user->AddCurrency(static_cast<E_Currency>(itemIdx), count);
      break;
    case E_InventoryItemType::card: {
      // The count must fit an int before AddCard can take it; AddCard then checks the total with
      // the copies already held.
      std::optional<int> copies = BigAmount::ToInt(count);
      if (!copies) return RefuseCount("card", itemIdx - kCardItemBase, count);
      AddCard(itemIdx - kCardItemBase, *copies);
      break;
    }
    case E_InventoryItemType::weapon:
    case E_InventoryItemType::horse:
    case E_InventoryItemType::book:
    case E_InventoryItemType::treasure:
      AddEquipment(kind, itemIdx, count);
      break;
    default:
      break;
  }
  // A currency reports its own change, saved by its rule.
  if (kind != E_InventoryItemType::currency) RecordChanges::Changed(RecordChangeKind::inventory);
}

bool UserInfoInventory::IsExistCompound() const {
  // Needs at least 4 copies and enforcement 5 or more on the same card.
  for (const CardInfo& card : cards)
    if (card.count > 3 && card.enforcement > 4) return true;
  return false;
}

// Tells whether some collection row could be raised: each of its cards must be owned and have an
// enforcement above the level stored for that row. The weakest card therefore decides.
bool UserInfoInventory::IsExistRelationship() {
  for (const auto& row : DatabaseCard::CollectionData::CollectionDataList) {
    if (!row) continue;
    const RelationshipInfo* entry = GetRelationship(row->idx);
    // With no entry the level counts as -1, so enforcement 0 is enough the first time. With level
    // 2 stored, enforcements 3, 3, 4 qualify and 3, 2, 4 do not.
    int stored = entry ? entry->level : -1;
    bool qualifies = true;
    for (int cardIdx : row->card_idx) {
      const CardInfo* card = GetCard(cardIdx);
      if (!card || !card->isOn() || card->enforcement <= stored) {
        qualifies = false;
        break;
      }
    }
    if (qualifies) return true;
  }
  return false;
}

// The same test as IsExistRelationship, for equipment rows. Each id is sorted by GetItemType to
// find its list, so one row may mix weapons, horses and treasures.
bool UserInfoInventory::IsExistEquipCollection() {
  for (const auto& row : DatabaseEquipment::EquipmentCollectionData::EquipmentCollectionDataList) {
    if (!row) continue;
    const EquipCollectionInfo* entry = GetEquipCollection(row->idx);
    int stored = entry ? entry->level : -1;
    bool qualifies = true;
    for (int itemIdx : row->equip_idx) {
      const EquipmentInfo* item = GetInventoryItem(GetItemType(itemIdx), itemIdx);
      if (!item || !item->isOn() || item->enforcement <= stored) {
        qualifies = false;
        break;
      }
    }
    if (qualifies) return true;
  }
  return false;
}

// True when the entry has a spare copy and room to level up. Group 0 accepts both treasures and
// books. The count is tested first, so entries without spares cause neither a table lookup nor a
// missing-row error.
bool UserInfoInventory::TreasureBelowMax(const EquipmentInfo& entry, int group) const {
  if (entry.count <= 0) return false;
  auto row = RecordTables::Treasure(entry.idx);
  if (!row) {
    engine::Log::Error("treasure row missing: " + std::to_string(entry.idx));
    return false;
  }
  return (group == 0 || row->group_idx == group) && entry.level < row->max_level;
}

bool UserInfoInventory::IsExistTreasure() const {
  for (const EquipmentInfo& entry : treasures)
    if (TreasureBelowMax(entry, 0)) return true;
  return false;
}

bool UserInfoInventory::IsExistTreasure(E_InventoryItemType kind) const {
  // Treasures and books share one list, so the table's group tells them apart; a kind other than
  // book means treasure.
  int group = kind == E_InventoryItemType::book ? kBookGroup : kTreasureGroup;
  for (const EquipmentInfo& entry : treasures)
    if (TreasureBelowMax(entry, group)) return true;
  return false;
}

// Checks eight consecutive ids, 401 to 408 for treasures and 501 to 508 for any other kind. One
// that is absent, not owned, without a table row or below its maximum level makes the answer
// false.
bool UserInfoInventory::IsMaxAll(E_InventoryItemType kind) {
  int first = kind == E_InventoryItemType::treasure ? 401 : 501;
  for (int itemIdx = first; itemIdx < first + 8; ++itemIdx) {
    const EquipmentInfo* entry = FindByIdx(treasures, itemIdx);
    if (!entry || !entry->isOn()) return false;
    auto row = RecordTables::Treasure(itemIdx);
    if (!row) {
      engine::Log::Error("treasure row missing: " + std::to_string(itemIdx));
      return false;
    }
    if (entry->level < row->max_level) return false;
  }
  return true;
}

// Lists that are too long are cut and short ones filled, while entries within the length are kept.
// The troop index is rewritten from the position, whatever was loaded. Running it again changes
// nothing more.
void UserInfoInventory::Repair() {
  troops.resize(kTroopCount);
  for (int i = 0; i < kTroopCount; ++i) {
    troops[i].troopIdx = i;
    troops[i].slots.resize(TroopInfo::kSlotCount, 0);
  }
  for (CardInfo& card : cards) card.stamps.resize(CardInfo::kStampCount);
}

void UserInfoInventory::TroopInfo::Write(RecordWriter& w) const {
  w.BeginObject();
  w.Member("troopIdx", troopIdx);
  w.Member("leader", leader);
  w.Ints("slots", slots);
  w.EndObject();
}

UserInfoInventory::TroopInfo UserInfoInventory::TroopInfo::FromJson(const RecordJson::Json& json,
                                                                    const std::string& path) {
  RecordJson::RequireObject(json, path);
  TroopInfo troop;
  RecordJson::Read(json, "troopIdx", troop.troopIdx, path);
  RecordJson::Read(json, "leader", troop.leader, path);
  RecordJson::Read(json, "slots", troop.slots, path);
  return troop;
}

void UserInfoInventory::Write(RecordWriter& w) const {
  w.BeginObject();
  w.Records("troops", troops);
  w.Records("cards", cards);
  w.Records("weapons", weapons);
  w.Records("horses", horses);
  w.Records("treasures", treasures);
  w.Records("relationships", relationships);
  w.Records("equipCollections", equipCollections);
  w.Member("equippedWeapon", equippedWeapon);
  w.Member("equippedHorse", equippedHorse);
  w.EndObject();
}

// The constructor has already set up four troops before the reads begin, so an absent key leaves
// the defaults. Slots are read at whatever length the text gives, and UserInfo::Repair brings them
// to eight.
UserInfoInventory UserInfoInventory::FromJson(const RecordJson::Json& json,
                                              const std::string& path) {
  RecordJson::RequireObject(json, path);
  UserInfoInventory inventory;
  RecordJson::ReadFixedArray(json, "troops", inventory.troops, path);
  RecordJson::ReadList(json, "cards", inventory.cards, path);
  RecordJson::ReadList(json, "weapons", inventory.weapons, path);
  RecordJson::ReadList(json, "horses", inventory.horses, path);
  RecordJson::ReadList(json, "treasures", inventory.treasures, path);
  RecordJson::ReadList(json, "relationships", inventory.relationships, path);
  RecordJson::ReadList(json, "equipCollections", inventory.equipCollections, path);
  RecordJson::Read(json, "equippedWeapon", inventory.equippedWeapon, path);
  RecordJson::Read(json, "equippedHorse", inventory.equippedHorse, path);
  return inventory;
}
