/*
 * Checks what deleting a user removes and what it must leave alone. LeaveTraces fills the tables
 * for a player, the callable function deletes that player, and row counts per uid are compared for
 * the deleted user and for one who stays. Further tests look at the effects others can see:
 * watchers get a removal, ranks move up, and nobody can delete someone else.
 */
#include <chrono>

#include "BackendFixture.h"

#include "backend/Admin.h"
#include "backend/Coupons.h"

namespace test {
namespace {

using namespace std::chrono_literals;

class DeleteUserTest : public BackendFixture {
 protected:
  // Built from the uid so that two players get different names; a shared one would be refused to
  // the second.
  static std::string NameOf(const Player& p) { return "N" + p.uid.substr(0, 8); }
  // Leaves a record of the player in every table that can hold one.
  void LeaveTraces(const Player& p) {
    backend::Admin admin(service_->storage(), [this] { return now_; });
    service_->WriteValue(p.token, 1, "user_data/" + p.uid, {{"totalExp", 5}});
    service_->WriteValue(p.token, 2, "device_id/" + p.uid, "phone");
    Call(p, "fun_checkNickname", {{"displayName", NameOf(p)}, {"server", 1}});
    admin.SendMail(p.uid, 1, 101, 1, {{"", "hi"}}, 1);
    // The code contains the uid because a second coupon with the same code throws, and this runs
    // once per player.
    backend::Coupons::Definition coupon{"C" + p.uid, {{{"item_id", 101}, {"count", 1}}}, {}, 0, 0,
                                        30};
    admin.CreateCoupon(coupon);
    Call(p, "fun_useCoupon",
         {{"userID", p.uid}, {"coupon_id", coupon.code}, {"country", "en"}, {"server", 1}});
    Call(p, "fun_getMyStageRanking",
         {{"userID", p.uid},
          {"stage", 9},
          {"displayName", "Goner1"},
          {"profileImagePath", "f"},
          {"info", ""},
          {"server", 1}});
    Call(p, "fun_getMyWorldRanking",
         {{"userID", p.uid},
          {"score", "77"},
          {"displayName", "G"},
          {"profileImagePath", "f"},
          {"server", 1}});
    service_->AppendLog(p.token, "dia", {{"type", 1}, {"type_id", 10}, {"count", "1"}});
    service_->LogEvent(p.token, {{"name", "menu"}, {"params", {{"menu_action", "우편"}}}});
    service_->PublishChat(p.token, "orvendel1", {{"name", "G"}, {"msg", "bye"}});
    // The block does not cut off the token: the profile update after it and the later
    // fun_deleteUser call still work.
    admin.BlockUser(p.uid, "test");
    service_->UpdateProfile(p.token, {{"displayName", "Player " + p.uid}});
  }
};

TEST_F(DeleteUserTest, DeletionRemovesEveryTraceOfTheUserAndNothingOfOthers) {
  Player gone = SignIn(), stays = SignIn();
  LeaveTraces(gone);
  LeaveTraces(stays);
  // A new table that holds user data belongs in this list, and LeaveTraces must then put a row in
  // it.
  const char* tables[] = {
      "users",       "sessions",    "db_values",        "nicknames",     "mail",         "rankings",
      "coupon_uses", "log_records", "analytics_events", "chat_messages", "blocked_users",
      "user_profiles"};
  // Without this check, a table that was never filled would pass as emptied below.
  for (const char* table : tables) ASSERT_GT(RowsOf(table, gone.uid), 0) << table;

  nlohmann::json reply = Call(gone, "fun_deleteUser", {{"userID", gone.uid}, {"server", 1}});
  EXPECT_EQ(reply[0]["result"], "OK");
  for (const char* table : tables) {
    EXPECT_EQ(RowsOf(table, gone.uid), 0) << table;
    EXPECT_GT(RowsOf(table, stays.uid), 0) << table;
  }
  // The session went with the user, so the old token no longer signs anyone in.
  EXPECT_EQ(service_->CurrentUser(gone.token).status, 401);

  // The freed name can be taken, the rankings close up, the chat history forgets.
  EXPECT_EQ(
      Call(stays, "fun_checkNickname", {{"displayName", NameOf(gone)}, {"server", 1}})[0]["result"],
      0);
  backend::Stream chat = service_->SubscribeChat(stays.token, "orvendel1");
  // Each player left one message in this channel, so of two just the one from the remaining player
  // is replayed.
  std::optional<backend::StreamEvent> only = chat.events->Next(1s);
  ASSERT_TRUE(only);
  EXPECT_EQ(nlohmann::json::parse(only->data)["uid"], stays.uid);
  EXPECT_FALSE(chat.events->Next(10ms));
}

TEST_F(DeleteUserTest, WatchersOfTheUsersPathsSeeTheRemoval) {
  Player p = SignIn();
  service_->WriteValue(p.token, 1, "device_id/" + p.uid, "phone");
  backend::Stream watch = service_->WatchValue(p.token, 1, "device_id/" + p.uid);
  // Takes the starting value off the queue, so that the next event can only be the removal.
  ASSERT_EQ(watch.events->Next(1s)->data, "\"phone\"");
  Call(p, "fun_deleteUser", {{"userID", p.uid}, {"server", 1}});
  std::optional<backend::StreamEvent> removed = watch.events->Next(1s);
  ASSERT_TRUE(removed);
  EXPECT_EQ(removed->data, "null");
}

TEST_F(DeleteUserTest, RanksOfOthersCloseUp) {
  Player first = SignIn(), second = SignIn();
  // Asking for the rank also submits the stage, so each call records the player as well as reading
  // the position.
  auto rank = [&](const Player& p, int stage) {
    return Call(p, "fun_getMyStageRanking",
                {{"userID", p.uid},
                 {"stage", stage},
                 {"displayName", "n"},
                 {"profileImagePath", "f"},
                 {"info", ""},
                 {"server", 1}})[0]["myRanking"];
  };
  rank(first, 50);
  // Stage 50 is ahead of stage 10, which puts the second player at 2 until the first is gone.
  EXPECT_EQ(rank(second, 10), 2);
  Call(first, "fun_deleteUser", {{"userID", first.uid}, {"server", 1}});
  EXPECT_EQ(rank(second, 10), 1);
}

TEST_F(DeleteUserTest, OnlyTheSignedInUserCanBeDeleted) {
  Player a = SignIn(), b = SignIn();
  backend::Reply reply = CallReply(a, "fun_deleteUser", {{"userID", b.uid}, {"server", 1}});
  EXPECT_EQ(reply.status, 403);
  // Neither the named user nor the caller is deleted by the refused request.
  EXPECT_EQ(RowsOf("users", b.uid), 1);
  EXPECT_EQ(RowsOf("users", a.uid), 1);
}

}  // namespace
}  // namespace test
