#pragma once

#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "core/InventoryItemInfo.h"
#include "core/RecordJson.h"
#include "core/RecordWriter.h"
#include "data/EquipmentInfo.h"
#include "player/CardInfo.h"
#include "player/E_InventoryItemType.h"
#include "player/EquipCollectionInfo.h"
#include "player/RelationshipInfo.h"

// The inventory part of the player record (UserInfo::Inventory): the four
// troops, cards, weapons, horses, treasures and books (books share the
// treasure list), and the levels of relationships and equipment collections.
// AddInventoryItem is the one way rewards, drops, mail, packages and draws
// enter it.
class UserInfoInventory {
 public:
  // One troop: its own index, its leader (E_Leader) and the card id in each
  // of its eight formation slots (0 = empty).
  struct TroopInfo {
    static constexpr int kSlotCount = 8;
    int troopIdx = 0;
    int leader = 0;
    std::vector<int> slots = std::vector<int>(kSlotCount, 0);
    void Write(RecordWriter& writer) const;
    static TroopInfo FromJson(const RecordJson::Json& json, const std::string& path);
  };

  static constexpr int kTroopCount = 4;
  std::vector<TroopInfo> troops;
  std::vector<CardInfo> cards;
  std::vector<EquipmentInfo> weapons;
  std::vector<EquipmentInfo> horses;
  std::vector<EquipmentInfo> treasures;
  std::vector<RelationshipInfo> relationships;
  std::vector<EquipCollectionInfo> equipCollections;
  int equippedWeapon = 0;
  int equippedHorse = 0;

  // Four troops numbered 0 to 3 with empty slots, empty lists.
  UserInfoInventory();

  static E_InventoryItemType GetItemType(int itemIdx);
  // The troop at the user's nowTroop (troop 0 when that is out of range).
  TroopInfo& GetNowTroop();
  // The card in that slot of the current troop; null for an empty slot.
  CardInfo* GetCardInNowTroop(int slot);
  // Also a placeholder at level 0; null for 0 or an absent card.
  CardInfo* GetCard(int cardIdx);
  // In horses for horse, weapons for weapon, treasures for any other kind.
  EquipmentInfo* GetInventoryItem(E_InventoryItemType kind, int itemIdx);
  RelationshipInfo* GetRelationship(int idx);
  EquipCollectionInfo* GetEquipCollection(int idx);
  // Adds the entry or raises its level (never lowers it); delayed save.
  void SetRelationship(int idx, int level);
  void SetEquipCollection(int idx, int level);
  // Troop operations (troop 0-based; out of range changes nothing). A card
  // placed in a slot leaves any other slot of that troop; 0 empties the slot.
  void PlaceCard(int troop, int slot, int cardIdx);
  void SetTroopLeader(int troop, int leader);

  // Adds copies of a card: an absent card or a placeholder becomes owned at
  // level 1 (a count of exactly 1 is used up by that); a new card granted
  // with more than one copy keeps them all as spares. Delayed save. A count
  // that would leave the int range is refused.
  void AddCard(int cardIdx, int count);
  // Grants an item stack by its kind; diamonds save at once, everything else
  // asks for a delayed save. Equipment and card counts that would leave the
  // int range are refused with an error and change nothing.
  void AddInventoryItem(const InventoryItemInfo& item);
  void AddInventoryItem(int itemIdx, const BigInteger& count);

  // Badge tests of the navigation bar and screens.
  bool IsExistCompound() const;
  bool IsExistRelationship();
  bool IsExistEquipCollection();
  bool IsExistTreasure() const;
  bool IsExistTreasure(E_InventoryItemType kind) const;
  bool IsMaxAll(E_InventoryItemType kind);

  // Four troops numbered 0 to 3, each with eight slots; every card with five
  // stamp boxes.
  void Repair();

  void Write(RecordWriter& writer) const;
  static UserInfoInventory FromJson(const RecordJson::Json& json, const std::string& path);

 private:
  std::vector<EquipmentInfo>& ListOf(E_InventoryItemType kind);
  void AddEquipment(E_InventoryItemType kind, int itemIdx, const BigInteger& count);
  bool TreasureBelowMax(const EquipmentInfo& entry, int group) const;
};
