/*
 * Builds the small worlds that the record tests run in. The Add functions fill single rows of the
 * global data tables, giving only the columns a test cares about, and RecordTest sets a fixed
 * clock and creates a manager in a scene. A test then calls InitSlot, changes the record, lets
 * frames pass with StepSeconds and looks for the save file with TakeWrite. Tables outlive a test,
 * so they are emptied around each one.
 */
#include "RecordTestSupport.h"

#include <fstream>
#include <sstream>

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
#include "data/TableReset.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "support/RecordedCalls.h"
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

// A table keeps its rows in both a map and a list, and the two must be emptied together or they
// would disagree.
template <class Map, class List>
void Clear(Map& map, List& list) {
  map.clear();
  list.clear();
}

}  // namespace

// Empties only the tables named here. A test that fills another one has to clear it itself.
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

// Like the other Add functions, it stores the row under its idx through Put, which fills the map
// and the list together.
void AddCommon(int idx, const std::string& key, float value) {
  CommonData row;
  row.idx = idx;
  row.key = key;
  row.value = value;
  Put(CommonData::CommonDataMap, CommonData::CommonDataList, row, idx);
}

void AddSlotAndStatRows() {
  const float levels[8] = {1, 1, 5, 10, 15, 20, 25, 30};
  // Slot k gets row 9 + k, so cardSlot1 is row 10 with level 1 and cardSlot8 is row 17 with level
  // 30.
  for (int k = 1; k <= 8; ++k) AddCommon(9 + k, "cardSlot" + std::to_string(k), levels[k - 1]);
  AddCommon(19, "statPointPerLevel", 3);
}

// Takes the rewards by value so that they can be moved into the row. The needed experience is
// passed as text, the form the row holds.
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
  Put(BattlePassRewardData::BattlePassRewardDataMap, BattlePassRewardData::BattlePassRewardDataList,
      row, idx);
}

void AddStampSlot(int managedIdx, int tierCondition) {
  StampData row;
  row.managed_idx = managedIdx;
  // Every stamp has six slots, both counted from 0. A managedIdx of 8 gives stamp 8 / 6 = 1 and
  // slot 8 % 6 = 2.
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

// idx is the step in the chain and questIdx the kind it measures. Add that kind with AddQuest too
// if the test reads the step's data.
void AddMainQuest(int idx, int questIdx) {
  MainQuest row;
  row.idx = idx;
  row.quest_idx = questIdx;
  Put(MainQuest::MainQuestMap, MainQuest::MainQuestList, row, idx);
}

std::filesystem::path FixturePath(const std::string& name) {
  // KINGDOMS_TESTS_DIR is fixed when the tests are built, so fixtures are found whatever the
  // working directory is.
  return std::filesystem::path(KINGDOMS_TESTS_DIR) / "player" / "fixtures" / name;
}

// Read as binary so that line endings arrive unchanged. A missing file gives an empty string and
// no error.
std::string ReadFixture(const std::string& name) {
  std::ifstream in(FixturePath(name), std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void SetNow(const DateTime& now) {
  // The cast is needed because the clock takes the system clock's own tick, which may differ from
  // the one DateTime uses.
  engine::Clock::Set(std::chrono::time_point_cast<std::chrono::system_clock::duration>(now.time));
}

void RecordTest::SetUp() {
  // Every table, not only those filled here: a test that loads the shipped ones leaves them all.
  test::UnloadAllTables();
  // The rows and the clock are in place before the manager is created, so it never starts on empty
  // tables or the real time.
  AddSlotAndStatRows();
  SetNow(DateTime::Utc(2024, 6, 2, 10));
  harness.BuildScene("Records", [this](engine::Scene&) {
    manager = engine::GameObject::Create("UserInfoManager")->AddComponent<UserInfoManager>();
  });
}

void RecordTest::TearDown() {
  // Tables are global, so rows left here would show up in the next test.
  test::UnloadAllTables();
}

// SetUp does not call this, which leaves a test free to add rows or write a save file before the
// slot is loaded.
UserInfoManager::InitResult RecordTest::InitSlot(int slot) {
  return manager->Init(slot);
}

// Tells whether the slot was written since the last call and deletes the file. Two calls in a row
// therefore give true and then false, unless a save happens in between.
bool RecordTest::TakeWrite(int slot) {
  std::filesystem::path file = UserInfoManager::GetFullFilePath(slot);
  bool written = std::filesystem::exists(file);
  std::filesystem::remove(file);
  return written;
}

void RecordTest::StepSeconds(double seconds) {
  // Runs whole frames at 60 per second, so 6 seconds are 360 frames. Adding 0.5 rounds to the
  // nearest frame, where a product just under a whole number would otherwise lose one.
  harness.Step(static_cast<int>(seconds * 60 + 0.5));
}

// A missing file reads as empty text, so use TakeWrite where the difference matters.
std::string RecordTest::FileText(int slot) const {
  return engine::Files::ReadText(UserInfoManager::GetFullFilePath(slot)).value_or("");
}

// Replaces the whole file and keeps the bytes as given. The folder has to exist, because opening a
// stream does not create it.
void RecordTest::WriteFile(const std::filesystem::path& path, const std::string& text) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

}  // namespace playertest
