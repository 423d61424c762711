/*
 * Sends mail as an admin and lists or receives it as a signed-in player through the service's
 * named functions. A mail belongs to one user and one slot and has a lifetime in days, which the
 * tests use up by moving the fixture's clock between sending and receiving. Refusals of a receipt
 * come back as a result word in a normal answer, while malformed input gives status 400.
 */
#include "BackendFixture.h"

#include "backend/Admin.h"

namespace test {
namespace {

class MailTest : public BackendFixture {
 protected:
  void SetUp() override {
    BackendFixture::SetUp();
    player_ = SignIn();
  }
  backend::Admin Admin() {
    return backend::Admin(service_->storage(), [this] { return now_; });
  }
  nlohmann::json List(int server, const std::string& country = "ko") {
    return Call(player_, "fun_getUserMailBox",
                {{"userID", player_.uid}, {"country", country}, {"server", server}});
  }
  // The index is passed as JSON, so a test can send text, a number or null.
  nlohmann::json Receive(const nlohmann::json& idx, int server = 1) {
    return Call(player_, "fun_receiveMailBox",
                {{"userID", player_.uid}, {"idx", idx}, {"server", server}});
  }

  Player player_;
};

TEST_F(MailTest, ListsOpenMailInTheAskedLanguageWithRemainingSeconds) {
  // The text under the empty key is the fallback: ko has its own message, ja does not and gets
  // Welcome.
  nlohmann::json messages = {{"", "Welcome"}, {"ko", "환영합니다"}};
  Admin().SendMail(player_.uid, 1, 101, 50, messages, 7);
  now_ += 60 * kSecond;
  nlohmann::json list = List(1);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["idx"], "1");
  EXPECT_EQ(list[0]["item_id"], 101);
  EXPECT_EQ(list[0]["count"], 50);
  EXPECT_EQ(list[0]["message"], "환영합니다");
  // Seven days are 604800 seconds; a minute has passed, which leaves 604740.
  EXPECT_DOUBLE_EQ(list[0]["remaining_time"].get<double>(), 7 * 86400.0 - 60);
  EXPECT_EQ(List(1, "ja")[0]["message"], "Welcome");
}

TEST_F(MailTest, EachSlotHasItsOwnMailAndSlotsOtherThanTwoShareTheFirst) {
  Admin().SendMail(player_.uid, 2, 117, 3, {{"", "pearls"}}, 1);
  Admin().SendMail(player_.uid, 1, 101, 1, {{"", "dia"}}, 1);
  EXPECT_EQ(List(2).size(), 1u);
  EXPECT_EQ(List(2)[0]["item_id"], 117);
  // Slot 0 has no mail of its own and shows the one sent to slot 1.
  EXPECT_EQ(List(0).size(), 1u);
  EXPECT_EQ(List(1)[0]["item_id"], 101);
}

TEST_F(MailTest, AMailIsReceivedOnceOnly) {
  std::int64_t id = Admin().SendMail(player_.uid, 1, 101, 5, {{"", "x"}}, 1);
  EXPECT_EQ(Receive(std::to_string(id))[0]["result"], "OK");
  EXPECT_EQ(Receive(std::to_string(id))[0]["result"], "ALREADY_RECEIVED");
  EXPECT_TRUE(List(1).empty());
}

TEST_F(MailTest, RefusedReceipts) {
  Player other = SignIn();
  std::int64_t others = Admin().SendMail(other.uid, 1, 101, 5, {{"", "x"}}, 1);
  std::int64_t expiring = Admin().SendMail(player_.uid, 1, 101, 5, {{"", "x"}}, 1);
  std::int64_t slotTwo = Admin().SendMail(player_.uid, 2, 101, 5, {{"", "x"}}, 30);
  // Two days outlast the one-day mails but not the thirty-day one in slot 2.
  now_ += 2 * kDay;
  // This mail has expired too, but the answer is NOT_FOUND: a user learns nothing about another
  // user's mail.
  EXPECT_EQ(Receive(std::to_string(others))[0]["result"], "NOT_FOUND");
  EXPECT_EQ(Receive(std::to_string(expiring))[0]["result"], "EXPIRED");
  // Asking in the wrong slot must not use the mail up, or the next receipt would fail.
  EXPECT_EQ(Receive(std::to_string(slotTwo), 1)[0]["result"], "NOT_FOUND");
  EXPECT_EQ(Receive(slotTwo, 2)[0]["result"], "OK");  // a number works as well as its text
  EXPECT_TRUE(List(1).empty());

  for (const nlohmann::json& bad : {nlohmann::json("abc"), nlohmann::json(-1), nlohmann::json()}) {
    backend::Reply reply = CallReply(player_, "fun_receiveMailBox",
                                     {{"userID", player_.uid}, {"idx", bad}, {"server", 1}});
    EXPECT_EQ(reply.status, 400) << bad.dump();
  }
}

TEST_F(MailTest, ReceiveAllReturnsEveryOpenMailOnceAndLeavesOthers) {
  Admin().SendMail(player_.uid, 1, 101, 5, {{"", "a"}}, 1);
  Admin().SendMail(player_.uid, 1, 121, 2, {{"", "b"}}, 10);
  Admin().SendMail(player_.uid, 2, 117, 9, {{"", "c"}}, 10);
  now_ += 2 * kDay;  // the first has expired
  nlohmann::json items =
      Call(player_, "fun_receiveAllMailBox", {{"userID", player_.uid}, {"server", 1}});
  ASSERT_EQ(items.size(), 1u);
  // A received item carries its id and count alone; the exact comparison would fail on a further
  // field.
  EXPECT_EQ(items[0], (nlohmann::json{{"item_id", 121}, {"count", 2}}));
  EXPECT_TRUE(
      Call(player_, "fun_receiveAllMailBox", {{"userID", player_.uid}, {"server", 1}}).empty());
  // Receiving everything in slot 1 leaves the mail of slot 2 open.
  EXPECT_EQ(List(2).size(), 1u);
}

TEST_F(MailTest, AdminMailNeedsAKnownUserAndSaneRewards) {
  EXPECT_THROW(Admin().SendMail("nobody", 1, 101, 1, {}, 1), backend::ServiceError);
  EXPECT_THROW(Admin().SendMail(player_.uid, 1, 101, 0, {}, 1), backend::ServiceError);
  EXPECT_THROW(Admin().SendMail(player_.uid, 1, -5, 1, {}, 1), backend::ServiceError);
  // None of the refused sends may leave a mail behind.
  EXPECT_TRUE(List(1).empty());
}

}  // namespace
}  // namespace test
