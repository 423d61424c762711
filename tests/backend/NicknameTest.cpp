/*
 * Asks for nicknames through the service and checks both the answer and the stored value. The
 * result is 0 when the name now belongs to the caller, 1 when another user holds it in that slot,
 * and 2 when it breaks the naming rules. Only a result of 0 writes the name, which then shows at
 * the user's nickname path.
 */
#include <chrono>

#include "BackendFixture.h"

namespace test {
namespace {

using namespace std::chrono_literals;

class NicknameTest : public BackendFixture {
 protected:
  // No user id is sent, so the caller is known by the token alone.
  int Check(const Player& p, const std::string& name, int server = 1) {
    return Call(p, "fun_checkNickname", {{"displayName", name}, {"server", server}})[0]["result"]
        .get<int>();
  }
  nlohmann::json Stored(const Player& p, int instance = 1) {
    return service_->ReadValue(p.token, instance, "nickname/" + p.uid + "/displayName")
        .body["value"];
  }
};

TEST_F(NicknameTest, AFreeNameIsReservedAndWrittenInOneStep) {
  Player p = SignIn();
  // The watch opens before the name is asked for, and its first event is taken off so that the
  // next one is the change.
  backend::Stream watch = service_->WatchValue(p.token, 1, "nickname/" + p.uid);
  ASSERT_TRUE(watch.events->Next(1s));  // the current value: nothing
  EXPECT_EQ(Check(p, "관우장군"), 0);
  EXPECT_EQ(Stored(p), "관우장군");
  std::optional<backend::StreamEvent> changed = watch.events->Next(1s);
  ASSERT_TRUE(changed);
  EXPECT_EQ(nlohmann::json::parse(changed->data)["displayName"], "관우장군");
}

TEST_F(NicknameTest, ANameIsUniquePerSlotWithoutRegardToCase) {
  Player a = SignIn(), b = SignIn();
  EXPECT_EQ(Check(a, "Zhao12"), 0);
  EXPECT_EQ(Check(b, "zhao12"), 1);
  EXPECT_EQ(Check(a, "ZHAO12"), 0);  // the holder may ask again
  EXPECT_EQ(Check(b, "zhao12", 2), 0);
  // The refusal in slot 1 wrote nothing there, although the same name was granted in slot 2.
  EXPECT_TRUE(Stored(b).is_null());
  EXPECT_EQ(Stored(b, 2), "zhao12");
}

TEST_F(NicknameTest, ChangingNameFreesTheOldOne) {
  Player a = SignIn(), b = SignIn();
  EXPECT_EQ(Check(a, "first1"), 0);
  EXPECT_EQ(Check(a, "second2"), 0);
  EXPECT_EQ(Check(b, "first1"), 0);
}

TEST_F(NicknameTest, TheClientsRulesAreCheckedAgain) {
  Player p = SignIn();
  // Too short, a leading space, an inner space, thirteen letters, and punctuation.
  for (const char* name :
       {"a", "가", " ab", "ab cd", "abcdefghijklm", "x'--", "Robert'); DROP TABLE nicknames;--"}) {
    EXPECT_EQ(Check(p, name), 2) << name;
  }
  EXPECT_TRUE(Stored(p).is_null());
  EXPECT_EQ(Check(p, "Robert"), 0);  // the table is still there
}

TEST_F(NicknameTest, AnotherUsersIdIsRefused) {
  Player a = SignIn(), b = SignIn();
  backend::Reply reply = CallReply(a, "fun_checkNickname",
                                   {{"userID", b.uid}, {"displayName", "abcd"}, {"server", 1}});
  EXPECT_EQ(reply.status, 403);
  // Had the refused request reserved the name for the first user, this would be 1.
  EXPECT_EQ(Check(b, "abcd"), 0);
}

}  // namespace
}  // namespace test
