/*
 * Gives rule tests a small world made of static row tables and a scene with four managers. The
 * tables belong to the row classes and live as long as the process, so they are emptied when a
 * fixture is built and again when it is destroyed. Each Add copies a row into its class's map and
 * list through one shared helper. BuildManagers then creates the managers and gives the record
 * manager a new record, so a test has to call it before it uses record() or any manager pointer.
 */
#include "player/RulesFixture.h"

#include <map>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "support/RecordedCalls.h"
#include "support/RecordedRuleCalls.h"

namespace test {

namespace {

// Copies the row once and stores that one object in both the map and the list, so a change made
// through either is seen through the other, while the test's own row stays independent. On a
// repeated key emplace keeps the first row in the map, but the list takes both: two rows with idx
// 7 give one map entry and two list entries.
template <class Row, class Key>
void Put(std::map<Key, std::shared_ptr<Row>>& map, std::vector<std::shared_ptr<Row>>& list,
         bool& isLoaded, const Row& row, Key key) {
  auto shared = std::make_shared<Row>(row);
  list.push_back(shared);
  map.emplace(key, shared);
  isLoaded = true;
}

// Leaves the table marked as loaded though it holds no rows, so code that checks the flag sees an
// empty table and not one still to be loaded.
template <class Row, class Key>
void Empty(std::map<Key, std::shared_ptr<Row>>& map, std::vector<std::shared_ptr<Row>>& list,
           bool& isLoaded) {
  map.clear();
  list.clear();
  isLoaded = true;
}

}  // namespace

using namespace Database;
using namespace DatabaseCard;
using namespace DatabaseEquipment;
using namespace DatabaseGacha;
using namespace DatabaseQuest;
using namespace DatabaseSkill;
using namespace DatabaseTraining;
using namespace DatabaseTreasure;
using namespace DatabaseUser;

// The overloads differ only in the row type, which picks the static map, list and flag to fill. A
// new table needs its own overload here and a matching line in ClearTables.
void RulesFixture::Add(const StatusData& r) {
  Put(StatusData::StatusDataMap, StatusData::StatusDataList, StatusData::isLoaded, r, r.idx);
}
void RulesFixture::Add(const CardData& r) {
  Put(CardData::CardDataMap, CardData::CardDataList, CardData::isLoaded, r, r.idx);
}
void RulesFixture::Add(const CollectionData& r) {
  Put(CollectionData::CollectionDataMap, CollectionData::CollectionDataList,
      CollectionData::isLoaded, r, r.idx);
}
void RulesFixture::Add(const EquipmentCollectionData& r) {
  Put(EquipmentCollectionData::EquipmentCollectionDataMap,
      EquipmentCollectionData::EquipmentCollectionDataList, EquipmentCollectionData::isLoaded, r,
      r.idx);
}
void RulesFixture::Add(const WeaponLevelData& r) {
  Put(WeaponLevelData::WeaponLevelDataMap, WeaponLevelData::WeaponLevelDataList,
      WeaponLevelData::isLoaded, r, r.idx);
}
void RulesFixture::Add(const HorseLevelData& r) {
  Put(HorseLevelData::HorseLevelDataMap, HorseLevelData::HorseLevelDataList,
      HorseLevelData::isLoaded, r, r.idx);
}
void RulesFixture::Add(const StampAbilityData& r) {
  Put(StampAbilityData::StampAbilityDataMap, StampAbilityData::StampAbilityDataList,
      StampAbilityData::isLoaded, r, r.idx);
}
// Daily quests are keyed by quest_idx, as normal quests are below; the other tables use idx.
void RulesFixture::Add(const DailyQuest& r) {
  Put(DailyQuest::DailyQuestMap, DailyQuest::DailyQuestList, DailyQuest::isLoaded, r, r.quest_idx);
}
void RulesFixture::Add(const MainQuest& r) {
  Put(MainQuest::MainQuestMap, MainQuest::MainQuestList, MainQuest::isLoaded, r, r.idx);
}
void RulesFixture::Add(const NormalQuest& r) {
  Put(NormalQuest::NormalQuestMap, NormalQuest::NormalQuestList, NormalQuest::isLoaded, r,
      r.quest_idx);
}
void RulesFixture::Add(const QuestData& r) {
  Put(QuestData::QuestDataMap, QuestData::QuestDataList, QuestData::isLoaded, r, r.idx);
}
void RulesFixture::Add(const LeaderSkillData& r) {
  Put(LeaderSkillData::LeaderSkillDataMap, LeaderSkillData::LeaderSkillDataList,
      LeaderSkillData::isLoaded, r, r.idx);
}
void RulesFixture::Add(const GrowthData& r) {
  Put(GrowthData::GrowthDataMap, GrowthData::GrowthDataList, GrowthData::isLoaded, r, r.idx);
}
void RulesFixture::Add(const TrainingData& r) {
  Put(TrainingData::TrainingDataMap, TrainingData::TrainingDataList, TrainingData::isLoaded, r,
      r.idx);
}
void RulesFixture::Add(const TreasureData& r) {
  Put(TreasureData::TreasureDataMap, TreasureData::TreasureDataList, TreasureData::isLoaded, r,
      r.idx);
}
void RulesFixture::Add(const LeaderData& r) {
  Put(LeaderData::LeaderDataMap, LeaderData::LeaderDataList, LeaderData::isLoaded, r, r.idx);
}
void RulesFixture::Add(const UserTierData& r) {
  Put(UserTierData::UserTierDataMap, UserTierData::UserTierDataList, UserTierData::isLoaded, r,
      r.idx);
}

// Has to name every table that has an Add overload. A table left out would carry its rows into the
// next test of the same process, and the result would then depend on the order of the tests.
void RulesFixture::ClearTables() {
  Empty(StatusData::StatusDataMap, StatusData::StatusDataList, StatusData::isLoaded);
  Empty(CardData::CardDataMap, CardData::CardDataList, CardData::isLoaded);
  Empty(CollectionData::CollectionDataMap, CollectionData::CollectionDataList,
        CollectionData::isLoaded);
  Empty(EquipmentCollectionData::EquipmentCollectionDataMap,
        EquipmentCollectionData::EquipmentCollectionDataList, EquipmentCollectionData::isLoaded);
  Empty(WeaponLevelData::WeaponLevelDataMap, WeaponLevelData::WeaponLevelDataList,
        WeaponLevelData::isLoaded);
  Empty(HorseLevelData::HorseLevelDataMap, HorseLevelData::HorseLevelDataList,
        HorseLevelData::isLoaded);
  Empty(StampAbilityData::StampAbilityDataMap, StampAbilityData::StampAbilityDataList,
        StampAbilityData::isLoaded);
  Empty(DailyQuest::DailyQuestMap, DailyQuest::DailyQuestList, DailyQuest::isLoaded);
  Empty(MainQuest::MainQuestMap, MainQuest::MainQuestList, MainQuest::isLoaded);
  Empty(NormalQuest::NormalQuestMap, NormalQuest::NormalQuestList, NormalQuest::isLoaded);
  Empty(QuestData::QuestDataMap, QuestData::QuestDataList, QuestData::isLoaded);
  Empty(LeaderSkillData::LeaderSkillDataMap, LeaderSkillData::LeaderSkillDataList,
        LeaderSkillData::isLoaded);
  Empty(GrowthData::GrowthDataMap, GrowthData::GrowthDataList, GrowthData::isLoaded);
  Empty(TrainingData::TrainingDataMap, TrainingData::TrainingDataList, TrainingData::isLoaded);
  Empty(TreasureData::TreasureDataMap, TreasureData::TreasureDataList, TreasureData::isLoaded);
  Empty(LeaderData::LeaderDataMap, LeaderData::LeaderDataList, LeaderData::isLoaded);
  Empty(UserTierData::UserTierDataMap, UserTierData::UserTierDataList, UserTierData::isLoaded);
}

// The clearing sits in the constructor and not in SetUp, so a derived fixture can override SetUp
// without calling a base version and still start from empty tables.
RulesFixture::RulesFixture() {
  ClearTables();
}

// The body runs before the members are destroyed, so the tables are emptied while the harness
// still exists.
RulesFixture::~RulesFixture() {
  ClearTables();
}

// Fills the four manager pointers from inside the scene callback; they stay null until this has
// run. They are plain pointers that the fixture never deletes.
void RulesFixture::BuildManagers(const std::string& sceneName) {
  harness.BuildScene(sceneName, [this](engine::Scene&) {
    engine::GameObject* go = engine::GameObject::Create("Managers");
    records = go->AddComponent<UserInfoManager>();
    status = go->AddComponent<StatusManager>();
    quests = go->AddComponent<QuestManager>();
    limits = go->AddComponent<LimitationManager>();
  });
  // The record is put in place directly instead of through Init, so a test starts from default
  // values and not from a slot. It has to follow BuildScene, which sets the records pointer.
  records->_userInfo = std::make_unique<UserInfo>();
  // The record and its manager are given the same server number, so rules that compare the two
  // find them equal.
  records->_userInfo->user.server = 1;
  records->nowServer = 1;
  // Both recorders are cleared last, so calls made while the scene was being built do not count in
  // a test.
  RecordedRuleCalls::Instance().Clear();
  RecordedCalls::Instance().Clear();
}

}  // namespace test
