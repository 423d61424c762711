// What every callable function shares: the token, the "userID" rule, the
// body shape and unknown names.

#include "BackendFixture.h"

namespace test {
namespace {

// Runs the same checks over a table of valid requests, one per function, so a function added to
// the table is covered by each loop below. The uid is a parameter, which lets a test send a
// request that is valid except for naming somebody else.
class FunctionsTest : public BackendFixture {
 protected:
  // A valid request of each function for the player.
  static std::vector<std::pair<std::string, nlohmann::json>> Requests(const std::string& uid) {
    // fun_deleteUser has to stay last: once it succeeds the player's token is refused, and any
    // request after it in the success test would fail.
    return {
        {"fun_getUserMailBox", {{"userID", uid}, {"country", "ko"}, {"server", 1}}},
        {"fun_receiveMailBox", {{"userID", uid}, {"idx", "1"}, {"server", 1}}},
        {"fun_receiveAllMailBox", {{"userID", uid}, {"server", 1}}},
        {"fun_getStageRanking",
         {{"userID", uid},
          {"stage", 1},
          {"displayName", "n"},
          {"profileImagePath", "p"},
          {"server", 1}}},
        {"fun_getMyStageRanking",
         {{"userID", uid},
          {"stage", 1},
          {"displayName", "n"},
          {"profileImagePath", "p"},
          {"info", ""},
          {"server", 1}}},
        {"fun_getWorldRanking",
         {{"userID", uid},
          {"score", 0},
          {"displayName", "n"},
          {"profileImagePath", "p"},
          {"server", 1}}},
        {"fun_getMyWorldRanking",
         {{"userID", uid},
          {"score", "10"},
          {"displayName", "n"},
          {"profileImagePath", "p"},
          {"server", 1}}},
        {"fun_startCheck",
         {{"userID", uid}, {"os", "aos"}, {"version", "1.0"}, {"country", "en"}, {"server", 1}}},
        {"fun_checkNickname", {{"userID", uid}, {"displayName", "abcd"}, {"server", 1}}},
        {"fun_useCoupon", {{"userID", uid}, {"coupon_id", "X"}, {"country", "en"}, {"server", 1}}},
        {"fun_deleteUser", {{"userID", uid}, {"server", 1}}},
    };
  }
};

TEST_F(FunctionsTest, EachFunctionAnswersAListOnSuccess) {
  Player p = SignIn();
  for (const auto& [name, data] : Requests(p.uid)) {
    // The player has no mail and no coupon "X" exists, yet those requests still answer 200 with a
    // list; such outcomes are results, not errors.
    backend::Reply reply = CallReply(p, name, data);
    EXPECT_EQ(reply.status, 200) << name << ": " << reply.body.dump();
    EXPECT_TRUE(reply.body["result"].is_array()) << name;
  }
}

TEST_F(FunctionsTest, AnotherUsersIdIsRefusedByEveryFunction) {
  Player p = SignIn(), victim = SignIn();
  for (const auto& [name, data] : Requests(victim.uid)) {
    backend::Reply reply = CallReply(p, name, data);
    EXPECT_EQ(reply.status, 403) << name;
    EXPECT_EQ(reply.body["error"]["status"], "PERMISSION_DENIED") << name;
  }
  // The ranking functions record the player they are called for, so a check made too late would
  // leave a row under one of these uids.
  EXPECT_EQ(RowsOf("rankings", victim.uid), 0);
  EXPECT_EQ(RowsOf("rankings", p.uid), 0);
  EXPECT_EQ(RowsOf("users", victim.uid), 1);
}

TEST_F(FunctionsTest, MissingKeysWrongBodiesAndUnknownNamesAreClearErrors) {
  Player p = SignIn();
  for (const auto& [name, data] : Requests(p.uid)) {
    if (name == "fun_checkNickname") continue;  // "userID" is optional there
    // Each request is spoiled in one way at a time, from a fresh copy, so a 400 can be put down to
    // the one missing key.
    nlohmann::json without = data;
    without.erase("userID");
    EXPECT_EQ(CallReply(p, name, without).status, 400) << name;
    nlohmann::json noSlot = data;
    noSlot.erase("server");
    EXPECT_EQ(CallReply(p, name, noSlot).status, 400) << name;
  }
  // The arguments must sit under "data"; here they are at the top level. The token still works
  // because both spoiled fun_deleteUser requests were refused, otherwise these calls would answer
  // 401.
  EXPECT_EQ(service_->CallFunction(p.token, "fun_getUserMailBox", {{"userID", p.uid}}).status, 400);
  EXPECT_EQ(service_->CallFunction(p.token, "fun_getUserMailBox", nlohmann::json::array()).status,
            400);
  backend::Reply unknown = service_->CallFunction(p.token, "fun_nothing", {{"data", {}}});
  EXPECT_EQ(unknown.status, 404);
  // The message repeats the unknown name, so the caller can see which function was asked for.
  EXPECT_NE(unknown.body["error"]["message"].get<std::string>().find("fun_nothing"),
            std::string::npos);
  EXPECT_EQ(service_->CallFunction("", "fun_getUserMailBox", {{"data", {}}}).status, 401);
}

}  // namespace
}  // namespace test
