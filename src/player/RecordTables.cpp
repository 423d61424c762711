/*
 * Gives the player record its table rows, common values and texts. Each row method searches one
 * table's static map through RowLookup and keeps nothing between calls, while common values and
 * texts come from TableDataManager. A table has to be filled before its look-up can find a row.
 */
#include "player/RecordTables.h"

#include "core/PlainText.h"
#include "data/Database/CommonData.h"
#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseCard/CollectionData.h"
#include "data/DatabaseEquipment/EquipmentCollectionData.h"
#include "data/DatabaseGacha/StampAbilityData.h"
#include "data/DatabaseQuest/DailyQuest.h"
#include "data/DatabaseQuest/MainQuest.h"
#include "data/DatabaseQuest/NormalQuest.h"
#include "data/DatabaseQuest/QuestData.h"
#include "data/DatabaseStage/StageData.h"
#include "data/DatabaseStore/BattlePassData.h"
#include "data/DatabaseStore/StoreData.h"
#include "data/DatabaseTraining/StampData.h"
#include "data/DatabaseTreasure/TreasureData.h"
#include "data/DatabaseUser/LeaderData.h"
#include "data/DatabaseUser/PlayerExpData.h"
#include "data/DatabaseUser/UserTierData.h"
#include "data/RowLookup.h"
#include "data/TableDataManager.h"
#include "engine/Log.h"

namespace {

}  // namespace

using Tabrel::QX::RowLookup;
using namespace Database;
using namespace DatabaseCard;
using namespace DatabaseEquipment;
using namespace DatabaseGacha;
using namespace DatabaseQuest;
using namespace DatabaseStage;
using namespace DatabaseStore;
using namespace DatabaseTraining;
using namespace DatabaseTreasure;
using namespace DatabaseUser;

// An idx is good only for the map it is searched in: the same number can name unrelated rows in
// Card and Collection.
std::shared_ptr<CardData> RecordTables::Card(int idx) {
  return RowLookup::Find(CardData::CardDataMap, idx);
}
std::shared_ptr<CollectionData> RecordTables::Collection(int idx) {
  return RowLookup::Find(CollectionData::CollectionDataMap, idx);
}
std::shared_ptr<EquipmentCollectionData> RecordTables::EquipmentCollection(int idx) {
  return RowLookup::Find(EquipmentCollectionData::EquipmentCollectionDataMap, idx);
}
std::shared_ptr<StampAbilityData> RecordTables::StampAbility(int idx) {
  return RowLookup::Find(StampAbilityData::StampAbilityDataMap, idx);
}
// QuestDataMap is separate from the main, daily and normal quest maps below, so the method must
// match the kind of id in hand.
std::shared_ptr<QuestData> RecordTables::Quest(int idx) {
  return RowLookup::Find(QuestData::QuestDataMap, idx);
}
std::shared_ptr<DatabaseQuest::MainQuest> RecordTables::MainQuest(int idx) {
  return RowLookup::Find(DatabaseQuest::MainQuest::MainQuestMap, idx);
}
std::shared_ptr<DatabaseQuest::DailyQuest> RecordTables::DailyQuest(int idx) {
  return RowLookup::Find(DatabaseQuest::DailyQuest::DailyQuestMap, idx);
}
std::shared_ptr<DatabaseQuest::NormalQuest> RecordTables::NormalQuest(int idx) {
  return RowLookup::Find(DatabaseQuest::NormalQuest::NormalQuestMap, idx);
}
std::shared_ptr<StageData> RecordTables::Stage(int idx) {
  return RowLookup::Find(StageData::StageDataMap, idx);
}
std::shared_ptr<StoreData> RecordTables::Store(int idx) {
  return RowLookup::Find(StoreData::StoreDataMap, idx);
}
std::shared_ptr<BattlePassData> RecordTables::BattlePass(int idx) {
  return RowLookup::Find(BattlePassData::BattlePassDataMap, idx);
}
// Keyed by managedIdx, where the neighbouring look-ups take an idx.
std::shared_ptr<StampData> RecordTables::StampSlot(int managedIdx) {
  return RowLookup::Find(StampData::StampDataMap, managedIdx);
}
std::shared_ptr<TreasureData> RecordTables::Treasure(int idx) {
  return RowLookup::Find(TreasureData::TreasureDataMap, idx);
}
std::shared_ptr<LeaderData> RecordTables::Leader(int idx) {
  return RowLookup::Find(LeaderData::LeaderDataMap, idx);
}
std::shared_ptr<UserTierData> RecordTables::UserTier(int idx) {
  return RowLookup::Find(UserTierData::UserTierDataMap, idx);
}
// The level is the map key: for the row of reaching level 5 pass 5, not the present level 4.
std::shared_ptr<PlayerExpData> RecordTables::LevelupData(int level) {
  return RowLookup::Find(PlayerExpData::PlayerExpDataMap, level);
}

// Common values do not go through RowLookup and come back as a plain float, so a 0 may be a stored
// value or a missing row.
float RecordTables::CommonValue(int idx) { return TableDataManager::CommonValue(idx); }

float RecordTables::CommonValue(const std::string& key) { return TableDataManager::CommonValue(key); }

std::string RecordTables::LocalString(int textId) {
  // Exists is asked before Instance, so without a table manager the caller gets an empty text and
  // Instance is not reached. Id 0 stays quiet in that case; id 12 would log an error and give the
  // same empty text.
  if (!TableDataManager::Exists()) {
    if (textId != 0) engine::Log::Error("text " + std::to_string(textId) + ": no table manager");
    return "";
  }
  return TableDataManager::Instance()->GetLocalString(textId);
}
