// The record's rules over the shipped data: a new player levels to the top,
// receives every item, buys every product and has every badge asked, with
// no row missing (a missing row would be logged as an error).

#include <gtest/gtest.h>

#include <filesystem>

#include "RecordTestSupport.h"
#include "data/DataSet.h"
#include "data/Database/InventoryItemData.h"
#include "data/DatabaseSkill/LeaderSkillData.h"
#include "data/DatabaseStore/StoreData.h"
#include "data/DatabaseUser/PlayerExpData.h"
#include "data/TableDataManager.h"
#include "data/TableReset.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "player/LeaderInfo.h"
#include "player/PlayerLevelUp.h"

namespace {

// Drives a freshly created user record through its largest changes, with the real tables loaded by
// the scene's data components. The tests reach the record through UserInfoManager's static
// accessors, so the scene must be built and Init must succeed before a test body runs. Lookups are
// judged indirectly: a test ends by checking that the harness logged no errors, which also covers
// calls whose results it ignores.
class DemoDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UnloadAllTables();
    std::filesystem::path assets = KINGDOMS_SOURCE_ASSETS;
    // Skipping here leaves SetUp at once, so no scene is built and the test body does not run;
    // TearDown still does.
    if (!std::filesystem::exists(assets / "QXS.Data" / "Database.json"))
      GTEST_SKIP() << "no built-in data in " << assets;
    engine::Files::SetResourcesPath(assets);
    // The clock is fixed before the scene exists, so nothing built in it depends on the day the
    // test runs.
    playertest::SetNow(DateTime::Utc(2024, 6, 2, 10));
    harness.BuildScene("Stage_v1", [this](engine::Scene&) {
      engine::GameObject::Create("DataSet")->AddComponent<DataSet>();
      engine::GameObject::Create("TableDataManager")->AddComponent<TableDataManager>();
      manager = engine::GameObject::Create("UserInfoManager")->AddComponent<UserInfoManager>();
    });
    // Created, not merely a successful load: both tests rely on a record without earlier progress.
    ASSERT_EQ(manager->Init(1), UserInfoManager::InitResult::Created);
  }
  void TearDown() override { test::UnloadAllTables(); }

  int Errors() const { return harness.CountLog(engine::LogLevel::Error); }

  test::Harness harness;
  UserInfoManager* manager = nullptr;
};

TEST_F(DemoDataTest, ANewPlayerLevelsToTheTop) {
  UserInfo::User& user = *UserInfoManager::user();
  EXPECT_GE(user.openSlotCount, 1);
  int previous = 0;
  // Slots may share an opening level, but a later slot must not open before an earlier one.
  for (int k = 1; k <= 8; ++k) {
    EXPECT_GE(UserInfo::User::GetSlotOpenLevel(k), previous) << k;
    previous = UserInfo::User::GetSlotOpenLevel(k);
  }
  // The experience of the whole table is granted in one go, so a single Apply has to climb through
  // all the levels.
  BigInteger all;
  for (const auto& row : DatabaseUser::PlayerExpData::PlayerExpDataList)
    all += BigInteger::Parse(row->exp_need);
  user.AddCurrency(E_Currency::Exp, all);
  ASSERT_TRUE(PlayerLevelUp::Apply(*UserInfoManager::Instance()->userInfo()));
  EXPECT_EQ(user.nowLevel, TableDataManager::Instance()->GetUserMaxLevel());
  EXPECT_EQ(user.openSlotCount, 8);
  EXPECT_GT(user.statPointCount, 0);
  // Levelling does not use experience up: totalExp is a running total and still equals the full
  // grant.
  EXPECT_EQ(user.totalExp, all);
  EXPECT_FALSE(LeaderInfo(E_Leader::liu).name().empty());
  EXPECT_EQ(Errors(), 0);
}

TEST_F(DemoDataTest, EveryItemEveryProductAndEveryBadge) {
  UserInfo::Inventory& inventory = UserInfoManager::inventory();
  UserInfo::Store& store = UserInfoManager::store();
  for (const auto& item : Database::InventoryItemData::InventoryItemDataList)
    inventory.AddInventoryItem(item->idx, BigInteger(3));
  manager->FulfillCards();
  EXPECT_FALSE(inventory.cards.empty());
  for (const CardInfo& card : inventory.cards) EXPECT_NE(card.data(), nullptr) << card.idx;
  // The offer is asked for by idx, but the purchase is made by product_id. Products not on offer
  // at that moment are skipped; one that is offered must go through.
  for (const auto& product : DatabaseStore::StoreData::StoreDataList) {
    if (store.CanPurchase(product->idx)) {
      EXPECT_TRUE(store.SetPurchase(product->product_id));
    }
  }
  EXPECT_TRUE(store.isIapPlayer);
  // The answers of these badge calls depend on the data and are ignored. They run for their table
  // lookups, whose errors the last line counts.
  for (int tab = 0; tab <= 3; ++tab) store.HasAlarmForBattlePass(tab);
  inventory.IsExistCompound();
  inventory.IsExistRelationship();
  inventory.IsExistEquipCollection();
  inventory.IsExistTreasure();
  inventory.IsExistTreasure(E_InventoryItemType::book);
  inventory.IsMaxAll(E_InventoryItemType::treasure);
  inventory.IsMaxAll(E_InventoryItemType::book);
  UserInfo::Training& training = UserInfoManager::training();
  EXPECT_TRUE(training.IsExistEmptyStampSpace());
  for (const auto& skill : DatabaseSkill::LeaderSkillData::LeaderSkillDataList)
    EXPECT_GT(training.GetLeaderSkillMaxLevel(*skill), 0) << skill->idx;
  ASSERT_TRUE(UserInfoManager::SaveNow());
  // Writing, reading and writing again must give the same text, so a field that is saved but not
  // read back shows up here.
  std::string text = manager->userInfo()->ToJsonText();
  EXPECT_EQ(UserInfo::FromJsonText(text).ToJsonText(), text);
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
