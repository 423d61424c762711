#include "player/RecordTables.h"

#include <algorithm>
#include <cctype>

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
#include "data/TableDataManager.h"
#include "engine/Log.h"

namespace {

template <class Map>
typename Map::mapped_type FindRow(const Map& map, int key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : it->second;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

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

std::shared_ptr<CardData> RecordTables::Card(int idx) {
  return FindRow(CardData::CardDataMap, idx);
}
std::shared_ptr<CollectionData> RecordTables::Collection(int idx) {
  return FindRow(CollectionData::CollectionDataMap, idx);
}
std::shared_ptr<EquipmentCollectionData> RecordTables::EquipmentCollection(int idx) {
  return FindRow(EquipmentCollectionData::EquipmentCollectionDataMap, idx);
}
std::shared_ptr<StampAbilityData> RecordTables::StampAbility(int idx) {
  return FindRow(StampAbilityData::StampAbilityDataMap, idx);
}
std::shared_ptr<QuestData> RecordTables::Quest(int idx) {
  return FindRow(QuestData::QuestDataMap, idx);
}
std::shared_ptr<DatabaseQuest::MainQuest> RecordTables::MainQuest(int idx) {
  return FindRow(DatabaseQuest::MainQuest::MainQuestMap, idx);
}
std::shared_ptr<DatabaseQuest::DailyQuest> RecordTables::DailyQuest(int idx) {
  return FindRow(DatabaseQuest::DailyQuest::DailyQuestMap, idx);
}
std::shared_ptr<DatabaseQuest::NormalQuest> RecordTables::NormalQuest(int idx) {
  return FindRow(DatabaseQuest::NormalQuest::NormalQuestMap, idx);
}
std::shared_ptr<StageData> RecordTables::Stage(int idx) {
  return FindRow(StageData::StageDataMap, idx);
}
std::shared_ptr<StoreData> RecordTables::Store(int idx) {
  return FindRow(StoreData::StoreDataMap, idx);
}
std::shared_ptr<BattlePassData> RecordTables::BattlePass(int idx) {
  return FindRow(BattlePassData::BattlePassDataMap, idx);
}
std::shared_ptr<StampData> RecordTables::StampSlot(int managedIdx) {
  return FindRow(StampData::StampDataMap, managedIdx);
}
std::shared_ptr<TreasureData> RecordTables::Treasure(int idx) {
  return FindRow(TreasureData::TreasureDataMap, idx);
}
std::shared_ptr<LeaderData> RecordTables::Leader(int idx) {
  return FindRow(LeaderData::LeaderDataMap, idx);
}
std::shared_ptr<UserTierData> RecordTables::UserTier(int idx) {
  return FindRow(UserTierData::UserTierDataMap, idx);
}
std::shared_ptr<PlayerExpData> RecordTables::LevelupData(int level) {
  return FindRow(PlayerExpData::PlayerExpDataMap, level);
}

float RecordTables::CommonValue(int idx) {
  if (auto row = FindRow(CommonData::CommonDataMap, idx)) return row->value;
  engine::Log::Error("common value missing: row " + std::to_string(idx));
  return 0;
}

float RecordTables::CommonValue(const std::string& key) {
  std::string wanted = Lower(key);
  for (const auto& row : CommonData::CommonDataList)
    if (row && Lower(row->key) == wanted) return row->value;
  engine::Log::Error("common value missing: key " + key);
  return 0;
}

std::string RecordTables::LocalString(int textId) {
  if (!TableDataManager::Exists()) {
    if (textId != 0) engine::Log::Error("text " + std::to_string(textId) + ": no table manager");
    return "";
  }
  return TableDataManager::Instance()->GetLocalString(textId);
}
