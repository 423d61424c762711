#include "RecordTestSupport.h"

#include <fstream>
#include <sstream>

#include "app/RecordedCalls.h"
#include "data/Database/CommonData.h"
#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseCard/CollectionData.h"
#include "data/DatabaseEquipment/EquipmentCollectionData.h"
#include "data/DatabaseQuest/MainQuest.h"
#include "data/DatabaseQuest/QuestData.h"
#include "data/DatabaseStore/BattlePassData.h"
#include "data/DatabaseStore/BattlePassRewardData.h"
#include "data/DatabaseStore/StoreData.h"
#include "data/DatabaseTraining/StampData.h"
#include "data/DatabaseTreasure/TreasureData.h"
#include "data/DatabaseUser/PlayerExpData.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "player/SaveProblems.h"

namespace playertest {

using namespace Database;
using namespace DatabaseCard;
using namespace DatabaseEquipment;
using namespace DatabaseQuest;
using namespace DatabaseStore;
using namespace DatabaseTraining;
using namespace DatabaseTreasure;
using namespace DatabaseUser;

namespace {

template <class Map, class List>
void Clear(Map& map, List& list) {
  map.clear();
  list.clear();
}

}  // namespace

void ClearTables() {
  Clear(CommonData::CommonDataMap, CommonData::CommonDataList);
  Clear(CardData::CardDataMap, CardData::CardDataList);
  Clear(CollectionData::CollectionDataMap, CollectionData::CollectionDataList);
  Clear(EquipmentCollectionData::EquipmentCollectionDataMap,
        EquipmentCollectionData::EquipmentCollectionDataList);
  Clear(MainQuest::MainQuestMap, MainQuest::MainQuestList);
  Clear(QuestData::QuestDataMap, QuestData::QuestDataList);
  Clear(BattlePassData::BattlePassDataMap, BattlePassData::BattlePassDataList);
  Clear(BattlePassRewardData::BattlePassRewardDataMap,
        BattlePassRewardData::BattlePassRewardDataList);
  Clear(StoreData::StoreDataMap, StoreData::StoreDataList);
  Clear(StampData::StampDataMap, StampData::StampDataList);
  Clear(TreasureData::TreasureDataMap, TreasureData::TreasureDataList);
  Clear(PlayerExpData::PlayerExpDataMap, PlayerExpData::PlayerExpDataList);
}

void AddCommon(int idx, const std::string& key, float value) {
  CommonData row;
  row.idx = idx;
  row.key = key;
  row.value = value;
  Put(CommonData::CommonDataMap, CommonData::CommonDataList, row, idx);
}

void AddSlotAndStatRows() {
  const float levels[8] = {1, 1, 5, 10, 15, 20, 25, 30};
  for (int k = 1; k <= 8; ++k) AddCommon(9 + k, "cardSlot" + std::to_string(k), levels[k - 1]);
  AddCommon(19, "statPointPerLevel", 3);
}

void AddLevel(int level, const std::string& expNeed, std::vector<InventoryItemInfo> rewards) {
  PlayerExpData row;
  row.idx = level;
  row.exp_need = expNeed;
  for (InventoryItemInfo& reward : rewards) row.level_up_reward.push_back(std::move(reward));
  Put(PlayerExpData::PlayerExpDataMap, PlayerExpData::PlayerExpDataList, row, level);
}

void AddCard(int idx) {
  CardData row;
  row.idx = idx;
  Put(CardData::CardDataMap, CardData::CardDataList, row, idx);
}

void AddTreasure(int idx, int group, int maxLevel) {
  TreasureData row;
  row.idx = idx;
  row.group_idx = group;
  row.max_level = maxLevel;
  Put(TreasureData::TreasureDataMap, TreasureData::TreasureDataList, row, idx);
}

void AddStore(int idx, int type, const std::string& productId, int limitType, int sellCount,
              std::vector<InventoryItemInfo> package) {
  StoreData row;
  row.idx = idx;
  row.type = type;
  row.product_id = productId;
  row.sell_limit_type = limitType;
  row.sell_count = sellCount;
  for (InventoryItemInfo& item : package) row.package_product.push_back(std::move(item));
  Put(StoreData::StoreDataMap, StoreData::StoreDataList, row, idx);
}

void AddBattlePass(int idx, int type, int premiumProduct) {
  BattlePassData row;
  row.idx = idx;
  row.type = type;
  row.premium_release_package_idx = premiumProduct;
  Put(BattlePassData::BattlePassDataMap, BattlePassData::BattlePassDataList, row, idx);
}

void AddBattlePassReward(int idx, int pass, int goal) {
  BattlePassRewardData row;
  row.idx = idx;
  row.pass_levelup_group_idx = pass;
  row.goal_count = goal;
  Put(BattlePassRewardData::BattlePassRewardDataMap,
      BattlePassRewardData::BattlePassRewardDataList, row, idx);
}

void AddStampSlot(int managedIdx, int tierCondition) {
  StampData row;
  row.managed_idx = managedIdx;
  row.stamp_idx = managedIdx / 6;
  row.status_slot = managedIdx % 6;
  row.usertier_condition = tierCondition;
  Put(StampData::StampDataMap, StampData::StampDataList, row, managedIdx);
}

void AddQuest(int idx) {
  QuestData row;
  row.idx = idx;
  Put(QuestData::QuestDataMap, QuestData::QuestDataList, row, idx);
}

void AddMainQuest(int idx, int questIdx) {
  MainQuest row;
  row.idx = idx;
  row.quest_idx = questIdx;
  Put(MainQuest::MainQuestMap, MainQuest::MainQuestList, row, idx);
}

std::filesystem::path FixturePath(const std::string& name) {
  return std::filesystem::path(__FILE__).parent_path() / "fixtures" / name;
}

std::string ReadFixture(const std::string& name) {
  std::ifstream in(FixturePath(name), std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void SetNow(const DateTime& now) {
  engine::Clock::Set(
      std::chrono::time_point_cast<std::chrono::system_clock::duration>(now.time));
}

UserInfo GrownRecord() {
  UserInfo record;
  UserInfo::User& u = record.user;
  u.server = 2;
  u.displayName = "장수 Zhao";
  u.nowLevel = 250;
  u.userTier = 29;
  u.lastRewardedTierLevel = 28;
  u.lastRewardedTierDate = DateTime::Utc(2024, 6, 1, 15, 30).AddSeconds(0.25);
  BigInteger huge = BigInteger::Pow(BigInteger(10), 30) + BigInteger(12345);
  for (BigInteger* amount :
       {&u.totalExp, &u.nowExp, &u.goldCount, &u.diaCount, &u.pearlCount,
        &u.equipmentEnchantStoneCount, &u.redEnchantStoneCount, &u.blueEnchantStoneCount,
        &u.greenEnchantStoneCount, &u.scrollCount, &u.diceCount})
    *amount = huge;
  u.nowExp = BigInteger(-128);  // a negative amount keeps its sign
  u.mileageCount = 123456;
  u.statPointCount = 77;
  for (auto& [kind, info] : u.destructionUserInfo) {
    info.highStage = 40 + static_cast<int>(kind);
    info.lastPlayDate = DateTime::Utc(2024, 6, 2, 9);
    info.lastPlayStage = info.highStage + 1;
    info.todayCount = 2;
    info.todayInitCount = 1;
    info.highScore = huge * BigInteger(static_cast<int>(kind));
  }
  u.attributeStoneHighScore.Set(E_Attribute::blue, 310);
  u.attributeStoneHighScore.Set(E_Attribute::red, 120);
  u.attributeStoneHighScore.Set(E_Attribute::green, 55);
  u.lastPlayStage = 480;
  u.highestStage = 481;
  u.nowTroop = 3;
  u.openSlotCount = 8;
  u.saveDate = DateTime::Utc(2024, 6, 2, 10);
  u.lastRaidDate = DateTime::Utc(2024, 6, 2, 8);
  u.raidTodayCount = 1;
  u.version = "1.4.2";

  UserInfo::Advertisement& ad = record.advertisement;
  ad.isBuffUsed = {true, true, false, true};
  for (int i = 0; i < 5; ++i) ad.buffEndDates[i] = DateTime::Utc(2024, 6, 2, 11, i);
  ad.lastDiaDate = DateTime::Utc(2024, 6, 2, 7);
  ad.todayDiaCount = 3;

  UserInfo::Store& store = record.store;
  store.isIapPlayer = true;
  store.storeBuffs = {true, true, true, true, false};
  for (int id = 7; id < 27; ++id)
    store.dicPurchaseInfo.Set(id, {id % 3, DateTime::Utc(2024, 5, id), 3, 5});
  for (int id = 1; id <= 60; ++id) store.dicReceivedInfo.Set(100 + id, {true, id % 2 == 0});
  store.cardGacha = {12, 9800, 11};
  store.weaponGacha = {9, 4100, 9};
  store.horseGacha = {7, 2500, 6};
  store.treasureGacha = {5, 900, 4};
  store.storeBattlePass.Set(101, true);
  store.storeBattlePass.Set(201, false);
  store.storeBattlePass.Set(301, true);

  UserInfo::Training& training = record.training;
  for (int kind : {2, 4, 5, 6, 7, 8, 20, 22}) training.trainings.push_back({kind, 300 + kind});
  training.leaderSkillLevels = {30, 28, 25, 20, 15};
  int n = 0;
  for (StampTabInfo& tab : training.stamps)
    for (StampGradeInfo& row : tab.gradeInfo)
      for (StampBoxInfo& box : row.boxes) {
        ++n;
        box = {1 + n % 40, 1 + n % 5, 0.0125f * static_cast<float>(n), n % 7 == 0};
      }
  training.nowStampTab = 2;

  UserInfo::Inventory& inv = record.inventory;
  for (UserInfo::Inventory::TroopInfo& troop : inv.troops) {
    troop.leader = troop.troopIdx % 3;
    for (int s = 0; s < 8; ++s) troop.slots[s] = 1 + (troop.troopIdx * 8 + s) % 45;
  }
  for (int id = 1; id <= 45; ++id) {
    CardInfo card(id, 100 + id, id % 9);
    card.enforcement = 5;
    for (int s = 0; s < 5; ++s) card.stamps[s] = {10 + s, 1 + s, 0.5f + 0.1f * s, s == 0};
    inv.cards.push_back(card);
  }
  for (int i = 0; i < 20; ++i) {
    inv.weapons.push_back({201 + i, i % 6, 50 + i, i});
    inv.horses.push_back({301 + i, i % 6, 40 + i, i});
  }
  for (int i = 0; i < 8; ++i) {
    inv.treasures.push_back({401 + i, 0, 30, i});
    inv.treasures.push_back({501 + i, 0, 30, i});
  }
  for (int i = 1; i <= 30; ++i) inv.relationships.push_back({i, i % 6});
  for (int i = 1; i <= 20; ++i) inv.equipCollections.push_back({i, i % 6});
  inv.equippedWeapon = 220;
  inv.equippedHorse = 320;

  UserInfo::Quest& quest = record.quest;
  quest.mainQuest = QuestInfo(57, E_QuestType::main);
  quest.mainQuest->value = 3;
  for (int i = 1; i <= 20; ++i) {
    QuestInfo daily(i, E_QuestType::daily);
    daily.value = i;
    daily.stateNum = i % 3;
    quest.dailyList.push_back(daily);
  }
  for (int i = 1; i <= 30; ++i) {
    QuestInfo normal(i, E_QuestType::normal);
    normal.value = 1000 * i;
    quest.normalList.push_back(normal);
  }
  quest.isTutorialDone = true;
  return record;
}

void RecordTest::SetUp() {
  ClearTables();
  AddSlotAndStatRows();
  SetNow(DateTime::Utc(2024, 6, 2, 10));
  harness.BuildScene("Records", [this](engine::Scene&) {
    manager = engine::GameObject::Create("UserInfoManager")->AddComponent<UserInfoManager>();
  });
}

void RecordTest::TearDown() { ClearTables(); }

UserInfoManager::InitResult RecordTest::InitSlot(int slot) { return manager->Init(slot); }

bool RecordTest::TakeWrite(int slot) {
  std::filesystem::path file = UserInfoManager::GetFullFilePath(slot);
  bool written = std::filesystem::exists(file);
  std::filesystem::remove(file);
  return written;
}

void RecordTest::StepSeconds(double seconds) {
  harness.Step(static_cast<int>(seconds * 60 + 0.5));
}

std::string RecordTest::FileText(int slot) const {
  return engine::Files::ReadText(UserInfoManager::GetFullFilePath(slot)).value_or("");
}

void RecordTest::WriteFile(const std::filesystem::path& path, const std::string& text) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

}  // namespace playertest
