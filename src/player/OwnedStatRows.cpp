/*
 * Gathers the table rows and values behind the player's stats into flat lists. Collect empties the
 * lists, walks cards, the selected stamp tab, weapons, horses and collections, and ends with the
 * current troop leader. Weapon and horse rows come from two static indexes keyed by rank and
 * level, which are shared by all instances and rebuild themselves when their table has changed.
 * The lists hold raw row pointers, so Collect has to run again after a table reload before they
 * are read.
 */
#include "player/OwnedStatRows.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseCard/CollectionData.h"
#include "data/DatabaseEquipment/EquipmentCollectionData.h"
#include "data/DatabaseEquipment/HorseLevelData.h"
#include "data/DatabaseEquipment/WeaponLevelData.h"
#include "data/DatabaseGacha/StampAbilityData.h"
#include "data/DatabaseSkill/LeaderSkillData.h"
#include "data/DatabaseUser/LeaderData.h"
#include "data/RowLookup.h"
#include "engine/Log.h"
#include "player/LeaderInfo.h"
#include "player/UserInfo.h"

namespace {

// (rank, level) -> the first row of a level table, rebuilt when the table is reloaded (the
// loader refills the list with new row objects; holding the first and last keeps their
// addresses from being reused meanwhile).
template <class Row>
class LevelIndex {
 public:
  // The list is passed on each call and checked for staleness first, so callers never have to
  // announce a reload. An index object must be used with one table only, or it would rebuild at
  // each switch.
  const Row* Find(const std::vector<std::shared_ptr<Row>>& list, int rank, int level) {
    if (Stale(list)) Build(list);
    auto found = rows_.find({rank, level});
    return found == rows_.end() ? nullptr : found->second;
  }

  int MaxRank(const std::vector<std::shared_ptr<Row>>& list) {
    if (Stale(list)) Build(list);
    return maxRank_;
  }

 private:
  bool Stale(const std::vector<std::shared_ptr<Row>>& list) const {
    // Compares the size and the two end rows only, which is cheap enough for each lookup but
    // relies on a reload replacing the row objects.
    if (list.size() != size_) return true;
    return !list.empty() && (list.front() != first_ || list.back() != last_);
  }

  void Build(const std::vector<std::shared_ptr<Row>>& list) {
    rows_.clear();
    maxRank_ = 0;
    for (const auto& row : list) {
      // The map's emplace leaves an existing key alone, so of two rows with the same rank and
      // level the earlier one is kept.
      rows_.emplace(std::make_pair(row->rank, row->level), row.get());
      if (row->rank > maxRank_) maxRank_ = row->rank;
    }
    size_ = list.size();
    // An empty list has no front or back, so the markers become null; Stale then compares the size
    // alone.
    first_ = list.empty() ? nullptr : list.front();
    last_ = list.empty() ? nullptr : list.back();
  }

  std::map<std::pair<int, int>, const Row*> rows_;
  int maxRank_ = 0;
  // The largest size_t matches no real list, so the first lookup builds the index even for an
  // empty table.
  std::size_t size_ = static_cast<std::size_t>(-1);
  std::shared_ptr<Row> first_;
  std::shared_ptr<Row> last_;
};

LevelIndex<DatabaseEquipment::WeaponLevelData>& WeaponIndex() {
  static LevelIndex<DatabaseEquipment::WeaponLevelData> index;
  return index;
}

LevelIndex<DatabaseEquipment::HorseLevelData>& HorseIndex() {
  static LevelIndex<DatabaseEquipment::HorseLevelData> index;
  return index;
}

// Takes the first match in slot order: an index of 0 is an empty slot, and a skill without a row
// or of type 2 or 3 is passed over. With slot types 2, 0 and 1 the third slot's skill is returned
// if its type is 1.
const DatabaseSkill::LeaderSkillData* FindBuffPassive(const DatabaseUser::LeaderData& leader) {
  for (int skillIdx : {leader.skill1_idx, leader.skill2_idx, leader.skill3_idx, leader.skill4_idx,
                       leader.skill5_idx}) {
    if (skillIdx == 0) continue;
    const auto* skill =
        Tabrel::QX::RowLookup::Find(DatabaseSkill::LeaderSkillData::LeaderSkillDataMap, skillIdx)
            .get();
    // The row stays owned by the table map, so the raw pointer outlives the temporary it was taken
    // from.
    if (skill && skill->type != 2 && skill->type != 3) return skill;
  }
  return nullptr;
}

}  // namespace

void OwnedStatRows::Clear() {
  cards.clear();
  cardStamps.clear();
  stamps.clear();
  weapons.clear();
  horses.clear();
  collections.clear();
  leaderPassive = nullptr;
  leaderPassiveLevel = 0;
}

void OwnedStatRows::Collect(UserInfo& record) {
  // The lists below are only appended to, so without this a second update would count each source
  // twice.
  Clear();
  UserInfo::Inventory& inventory = record.inventory;
  UserInfo::Training& training = record.training;
  const auto& abilities = DatabaseGacha::StampAbilityData::StampAbilityDataMap;

  for (const CardInfo& card : inventory.cards) {
    // Skips the card's stamps as well, so stamps on a card that is not on add nothing. A card that
    // is on but lacks its row still gets its stamps collected.
    if (!card.isOn()) continue;
    if (const auto* row =
            Tabrel::QX::RowLookup::Find(DatabaseCard::CardData::CardDataMap, card.idx).get())
      cards.push_back({row, card.level});
    else
      engine::Log::Error("Stats: no card row " + std::to_string(card.idx));
    for (const StampBoxInfo& box : card.stamps) {
      if (box.idx == 0) continue;
      if (const auto* ability = Tabrel::QX::RowLookup::Find(abilities, box.idx).get())
        cardStamps.push_back({ability->status_idx, box.value});
    }
  }

  int tab = training.nowStampTab;
  // The tab comes from the record and is checked at both ends before it indexes the list; a bad
  // one leaves the training stamps empty, and the other sources are still collected.
  if (tab >= 0 && tab < static_cast<int>(training.stamps.size())) {
    for (const StampGradeInfo& grade : training.stamps[tab].gradeInfo) {
      for (const StampBoxInfo& box : grade.boxes) {
        if (box.idx == 0) continue;
        if (const auto* ability = Tabrel::QX::RowLookup::Find(abilities, box.idx).get())
          stamps.push_back({ability->status_idx, box.value});
        else
          engine::Log::Error("Stats: no stamp ability row " + std::to_string(box.idx));
      }
    }
  } else {
    engine::Log::Error("Stats: no stamp tab " + std::to_string(tab));
  }

  for (const EquipmentInfo& weapon : inventory.weapons) {
    if (!weapon.isOn()) continue;
    // The last two digits of the index serve as the rank: 312 looks up rank 12 at the weapon's
    // level. The full index is still what decides whether it is the equipped one.
    if (const auto* row = WeaponLevel(weapon.idx % 100, weapon.level))
      weapons.push_back({row, weapon.idx == inventory.equippedWeapon});
    else
      engine::Log::Error("Stats: no weapon level row for " + std::to_string(weapon.idx) +
                         " at level " + std::to_string(weapon.level));
  }
  for (const EquipmentInfo& horse : inventory.horses) {
    if (!horse.isOn()) continue;
    if (const auto* row = HorseLevel(horse.idx % 100, horse.level))
      horses.push_back({row, horse.idx == inventory.equippedHorse});
    else
      engine::Log::Error("Stats: no horse level row for " + std::to_string(horse.idx) +
                         " at level " + std::to_string(horse.level));
  }

  for (const auto& row : DatabaseCard::CollectionData::CollectionDataList) {
    const RelationshipInfo* held = inventory.GetRelationship(row->idx);
    // Level 0 already counts as started; a missing entry or a negative level does not. This loop
    // walks the table, so the collections come in table order.
    if (held && held->level >= 0)
      collections.push_back(
          {row->buff_idx, row->buff_start_value, row->buff_increase_value, held->level});
  }
  for (const auto& row : DatabaseEquipment::EquipmentCollectionData::EquipmentCollectionDataList) {
    const EquipCollectionInfo* held = inventory.GetEquipCollection(row->idx);
    if (held && held->level >= 0)
      collections.push_back(
          {row->buff_idx, row->buff_start_value, row->buff_increase_value, held->level});
  }

  LeaderInfo leader(static_cast<E_Leader>(inventory.GetNowTroop().leader));
  // When the leader has no row, the passive stays null from Clear.
  if (auto leaderRow = leader.data()) leaderPassive = FindBuffPassive(*leaderRow);
  // Entry 4 exists only in a list of at least five; a shorter one leaves the level at 0. The level
  // is read even when no passive was found, so the pointer is what tells whether there is one.
  if (training.leaderSkillLevels.size() > 4) leaderPassiveLevel = training.leaderSkillLevels[4];
}

const DatabaseEquipment::WeaponLevelData* OwnedStatRows::WeaponLevel(int rank, int level) {
  return WeaponIndex().Find(DatabaseEquipment::WeaponLevelData::WeaponLevelDataList, rank, level);
}

const DatabaseEquipment::HorseLevelData* OwnedStatRows::HorseLevel(int rank, int level) {
  return HorseIndex().Find(DatabaseEquipment::HorseLevelData::HorseLevelDataList, rank, level);
}

// Gives the highest rank found, not a count of distinct ranks: a table with ranks 1, 2 and 5 gives
// 5.
int OwnedStatRows::WeaponRankCount() {
  return WeaponIndex().MaxRank(DatabaseEquipment::WeaponLevelData::WeaponLevelDataList);
}

int OwnedStatRows::HorseRankCount() {
  return HorseIndex().MaxRank(DatabaseEquipment::HorseLevelData::HorseLevelDataList);
}
