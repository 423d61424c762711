// The values kept in memory: a change drops its entry, a read that raced a
// change is not kept, a full cache starts over, and the service answers
// every read after a change with the changed value.

#include <string>

#include <gtest/gtest.h>

#include "BackendFixture.h"

#include "backend/ValueCache.h"

namespace test {
namespace {

TEST(ValueCacheTest, AChangeDropsTheEntryAndARacedReadIsNotKept) {
  backend::ValueCache cache;
  std::uint64_t seen = cache.generation();
  cache.Remember("1/device_id/u", "phone", 5, seen);
  ASSERT_TRUE(cache.Find("1/device_id/u"));
  EXPECT_EQ(*cache.Find("1/device_id/u"), "phone");

  // A read that began before a change commits brings the old value.
  seen = cache.generation();
  cache.Changed("1/device_id/u");
  EXPECT_FALSE(cache.Find("1/device_id/u"));
  cache.Remember("1/device_id/u", "phone", 5, seen);
  EXPECT_FALSE(cache.Find("1/device_id/u"));

  cache.Remember("1/device_id/u", "tablet", 6, cache.generation());
  EXPECT_EQ(*cache.Find("1/device_id/u"), "tablet");
}

TEST(ValueCacheTest, AFullCacheStartsOverAndAValueLargerThanItIsNotKept) {
  backend::ValueCache cache(100);
  cache.Remember("a", 1, 60, cache.generation());
  cache.Remember("b", 2, 60, cache.generation());
  EXPECT_FALSE(cache.Find("a"));
  EXPECT_TRUE(cache.Find("b"));
  cache.Remember("c", 3, 101, cache.generation());
  EXPECT_FALSE(cache.Find("c"));
  EXPECT_TRUE(cache.Find("b"));
}

class KeptValuesTest : public BackendFixture {};

TEST_F(KeptValuesTest, EveryReadAfterAChangeShowsIt) {
  Player player = SignIn();
  std::string record = "user_data/" + player.uid;
  std::string nickname = "nickname/" + player.uid;
  EXPECT_TRUE(service_->ReadValue(player.token, 1, record).body["value"].is_null());
  ASSERT_EQ(service_->WriteValue(player.token, 1, record, {{"totalExp", 1}}).status, 200);
  EXPECT_EQ(service_->ReadValue(player.token, 1, record).body["value"]["totalExp"], 1);
  ASSERT_EQ(service_->WriteValue(player.token, 1, record, {{"totalExp", 2}}).status, 200);
  EXPECT_EQ(service_->ReadValue(player.token, 1, record).body["value"]["totalExp"], 2);
  // The other instance is a value of its own.
  EXPECT_TRUE(service_->ReadValue(player.token, 2, record).body["value"].is_null());

  // A nickname taken through the name check, then read by its field.
  EXPECT_TRUE(service_->ReadValue(player.token, 1, nickname + "/displayName").body["value"].is_null());
  Call(player, "fun_checkNickname", {{"userID", player.uid}, {"displayName", "Guan"}, {"server", 1}});
  EXPECT_EQ(service_->ReadValue(player.token, 1, nickname + "/displayName").body["value"], "Guan");

  ASSERT_EQ(service_->RemoveValue(player.token, 1, record).status, 200);
  EXPECT_TRUE(service_->ReadValue(player.token, 1, record).body["value"].is_null());

  // After the user is deleted nothing of theirs is read back, even under a new account.
  ASSERT_EQ(service_->WriteValue(player.token, 1, record, {{"totalExp", 3}}).status, 200);
  Call(player, "fun_deleteUser", {{"userID", player.uid}, {"server", 1}});
  EXPECT_EQ(service_->ReadValue(player.token, 1, record).status, 401);
  EXPECT_EQ(RowsOf("db_values", player.uid), 0);
}

}  // namespace
}  // namespace test
