#pragma once

#include <memory>
#include <string>

namespace Database {
class CommonData;
}
namespace DatabaseCard {
class CardData;
class CollectionData;
}  // namespace DatabaseCard
namespace DatabaseEquipment {
class EquipmentCollectionData;
}
namespace DatabaseGacha {
class StampAbilityData;
}
namespace DatabaseQuest {
class QuestData;
class MainQuest;
class DailyQuest;
class NormalQuest;
}  // namespace DatabaseQuest
namespace DatabaseStage {
class StageData;
}
namespace DatabaseStore {
class StoreData;
class BattlePassData;
}  // namespace DatabaseStore
namespace DatabaseTraining {
class StampData;
}
namespace DatabaseTreasure {
class TreasureData;
}
namespace DatabaseUser {
class LeaderData;
class PlayerExpData;
class UserTierData;
}  // namespace DatabaseUser

// The table reads of the player record, kept in one place so they can be
// pointed at the table access manager once it exists. Row look-ups give null
// when the row is missing; the caller decides whether that is a fault.
class RecordTables {
 public:
  static std::shared_ptr<DatabaseCard::CardData> Card(int idx);
  static std::shared_ptr<DatabaseCard::CollectionData> Collection(int idx);
  static std::shared_ptr<DatabaseEquipment::EquipmentCollectionData> EquipmentCollection(int idx);
  static std::shared_ptr<DatabaseGacha::StampAbilityData> StampAbility(int idx);
  static std::shared_ptr<DatabaseQuest::QuestData> Quest(int idx);
  static std::shared_ptr<DatabaseQuest::MainQuest> MainQuest(int idx);
  static std::shared_ptr<DatabaseQuest::DailyQuest> DailyQuest(int idx);
  static std::shared_ptr<DatabaseQuest::NormalQuest> NormalQuest(int idx);
  static std::shared_ptr<DatabaseStage::StageData> Stage(int idx);
  static std::shared_ptr<DatabaseStore::StoreData> Store(int idx);
  static std::shared_ptr<DatabaseStore::BattlePassData> BattlePass(int idx);
  static std::shared_ptr<DatabaseTraining::StampData> StampSlot(int managedIdx);
  static std::shared_ptr<DatabaseTreasure::TreasureData> Treasure(int idx);
  static std::shared_ptr<DatabaseUser::LeaderData> Leader(int idx);
  static std::shared_ptr<DatabaseUser::UserTierData> UserTier(int idx);
  // The experience row of reaching this level; null past the top level.
  static std::shared_ptr<DatabaseUser::PlayerExpData> LevelupData(int level);

  // The value of the common row with this id, or with this key (letter case
  // ignored). A missing row logs an error and gives 0.
  static float CommonValue(int idx);
  static float CommonValue(const std::string& key);

  // The text of a text id in the player's language (the table manager's);
  // empty for id 0, a missing row or no table manager (an error logged).
  static std::string LocalString(int textId);
};
