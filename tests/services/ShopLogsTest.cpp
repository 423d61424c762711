// The shop's economy lines as the back end stores them: one spend line a diamond purchase,
// a gain line a diamond video.

#include "ServicesFixture.h"

#include "backend/Admin.h"
#include "backend/Service.h"
#include "data/Database/CommonData.h"
#include "data/DatabaseStore/StoreData.h"
#include "player/AdRewards.h"
#include "player/StorePurchase.h"
#include "player/UserInfoManager.h"

namespace test {
namespace {

// Puts one diamond-priced row and the video reward settings into the static tables, signs in a
// guest with slot 1 and then checks which lines a purchase or a video leaves in the service's
// storage.
class ShopLogsTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    uid = SignInGuest();
    LoadRecord(1);
    DatabaseStore::StoreData row;
    row.idx = 201;
    row.type = StorePurchase::kDiamondRow;
    row.sell_price_count = 300;
    row.sell_limit_type = 3;
    row.sell_count = 3;
    // Of the three products only item 121 is expected to show up in the scroll log, with its count
    // of 4.
    row.package_product = {InventoryItemInfo(115, 500), InventoryItemInfo(116, 500),
                           InventoryItemInfo(121, 4)};
    DatabaseStore::StoreData::StoreDataMap[201] = std::make_shared<DatabaseStore::StoreData>(row);
    // Raised before use, so the three settings get 9001 to 9003. Each is entered in both the map
    // and the list, which share one object.
    int idx = 9000;
    for (auto [key, value] : {std::pair{"AdRewardDiaAmount", 50.f}, std::pair{"AdRewardDiaCount", 5.f},
                              std::pair{"AdRewardDiaCooltime", 300.f}}) {
      auto common = std::make_shared<Database::CommonData>();
      common->idx = ++idx;
      common->key = key;
      common->value = value;
      Database::CommonData::CommonDataMap[idx] = common;
      Database::CommonData::CommonDataList.push_back(common);
    }
    // Must follow LoadRecord, which sets up the user's record. 1000 diamonds cover the price of
    // 300.
    UserInfoManager::user()->diaCount = BigInteger(1000);
  }
  // The tables are static and outlive the fixture, so rows left in them would be seen by later
  // tests.
  void TearDown() override {
    DatabaseStore::StoreData::StoreDataMap.clear();
    Database::CommonData::CommonDataMap.clear();
    Database::CommonData::CommonDataList.clear();
    ServicesFixture::TearDown();
  }
  nlohmann::json Logs(const std::string& kind) {
    backend::Admin admin(service->storage(), [this] { return service->Now(); });
    return admin.ListLogs(kind, "", uid, 100);
  }

  std::string uid;
};

// The price is logged as a spend, type 2, with the count as the text "300". The scrolls received
// get a line of their own, so one purchase writes to two logs.
TEST_F(ShopLogsTest, ADiamondPurchaseWritesOneSpendLine) {
  ASSERT_EQ(StorePurchase::Buy(201), StorePurchase::Result::Bought);
  Settle(3);
  nlohmann::json dia = Logs("dia");
  ASSERT_EQ(dia.size(), 1u);
  EXPECT_EQ(dia[0]["data"]["type"], 2);
  EXPECT_EQ(dia[0]["data"]["type_id"], 16);
  EXPECT_EQ(dia[0]["data"]["count"], "300");
  nlohmann::json scroll = Logs("scroll");
  ASSERT_EQ(scroll.size(), 1u);
  EXPECT_EQ(scroll[0]["data"]["type_id"], 6);
  EXPECT_EQ(scroll[0]["data"]["count"], "4");
}

TEST_F(ShopLogsTest, ADiamondVideoWritesItsGainOnceAndNothingWhileCooling) {
  ASSERT_TRUE(AdRewards::GrantDia());
  // No game time passes between the two calls, so the second falls within the 300 set as cooling
  // time and is refused. The single line stored has type 1, a gain, and the amount of 50 from the
  // settings.
  EXPECT_FALSE(AdRewards::GrantDia());
  Settle(3);
  nlohmann::json dia = Logs("dia");
  ASSERT_EQ(dia.size(), 1u);
  EXPECT_EQ(dia[0]["data"]["type"], 1);
  EXPECT_EQ(dia[0]["data"]["type_id"], 5);
  EXPECT_EQ(dia[0]["data"]["count"], "50");
}

}  // namespace
}  // namespace test
