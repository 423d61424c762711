// Economy, play and chat logs with the upload beside them; analytics events.

#include "ServicesFixture.h"

#include "backend/Admin.h"
#include "backend/Service.h"
#include "engine/Preferences.h"
#include "player/NeighbourServices.h"
#include "player/UserInfoManager.h"

namespace test {
namespace {

using Op = BackendRequest::Op;

// Each test starts signed in as a new guest with the record of slot 2 loaded, so a stored line is
// expected to carry 2 as its "server".
class LogsTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    uid = SignInGuest();
    LoadRecord(2);
  }
  // Reads the lines back through an Admin over the service's own storage, narrowed to this guest
  // and to 100 lines, so the tests compare what was stored and not merely what was sent.
  nlohmann::json Logs(const std::string& kind) {
    backend::Admin admin(service->storage(), [this] { return service->Now(); });
    return admin.ListLogs(kind, "", uid, 100);
  }
  // Nothing is cleared between calls, so this is a total over all that sent() holds. Only writes
  // to this guest's own record count.
  int Uploads() {
    int count = 0;
    for (const BackendRequest& request : transport->sent())
      if (request.op == Op::WriteValue && request.target == "user_data/" + uid) ++count;
    return count;
  }
  std::vector<nlohmann::json> Events() {
    std::vector<nlohmann::json> events;
    for (const BackendRequest& request : transport->sent())
      if (request.op == Op::LogEvent) events.push_back(request.body);
    return events;
  }

  std::string uid;
};

TEST_F(LogsTest, CurrencyLogsCarryTheSlotUserAndTimeAndUploadTheRecord) {
  // The record's rules reach the client through their interface.
  EXPECT_EQ(&NeighbourServices::economyLog(), static_cast<IEconomyLog*>(firebase));
  EXPECT_EQ(&NeighbourServices::uploader(), static_cast<IRecordUploader*>(firebase));
  nlohmann::ordered_json spend = {{"type", 2}, {"type_id", 2}, {"count", "300"}};
  firebase->LogDiaData(spend);
  firebase->LogPearlData({{"type", 2}, {"type_id", 11}, {"count", "50"}});
  firebase->LogScrollData({{"type", 1}, {"type_id", 6}, {"count", "3"}});
  // Settle waits for the transport before each frame, so requests sent during the first two of
  // these frames are answered as well.
  Settle(3);
  nlohmann::json dia = Logs("dia");
  ASSERT_EQ(dia.size(), 1u);
  EXPECT_EQ(dia[0]["data"]["type_id"], 2);
  EXPECT_EQ(dia[0]["data"]["count"], "300");
  EXPECT_EQ(dia[0]["data"]["server"], 2);
  EXPECT_EQ(dia[0]["data"]["user_id"], uid);
  EXPECT_TRUE(dia[0]["data"]["create_date"].is_string());
  // rfind with position 0 can match only at the very start, which makes this a prefix check; the
  // rest of the path is left open.
  EXPECT_EQ(dia[0]["path"].get<std::string>().rfind("log_dia/log_dia/dia_", 0), 0u);
  EXPECT_EQ(Logs("pearl").at(0)["data"]["type_id"], 11);
  EXPECT_EQ(Logs("scroll").size(), 1u);
  // One upload for each of the three log calls: they are not merged, even when made in the same
  // frame.
  EXPECT_EQ(Uploads(), 3);
  EXPECT_EQ(service->ReadValue(firebase->app->token(), 2, "user_data/" + uid)
                .body["value"]["user"]["server"],
            2);
}

TEST_F(LogsTest, PlayLogsAddTheSlotAndUploadChatLogsDoNot) {
  firebase->LogPlayData({{"battle_type", 5}, {"battle_stage", 3}, {"is_win", 1}, {"user_id", uid}});
  firebase->LogChatData({{"type", 1}, {"msg", "hello"}});
  Settle(3);
  nlohmann::json play = Logs("play");
  ASSERT_EQ(play.size(), 1u);
  EXPECT_EQ(play[0]["data"]["server"], 2);
  // Unlike the currency lines, a play line gets no creation time added.
  EXPECT_FALSE(play[0]["data"].contains("create_date"));
  EXPECT_EQ(Logs("chat").at(0)["data"]["msg"], "hello");
  // Two lines were logged but only one upload went out, and it belongs to the play line.
  EXPECT_EQ(Uploads(), 1);
}

TEST_F(LogsTest, WithoutTheDocumentStoreNothingIsWritten) {
  // Dropping the store stops the upload too, not just the log line.
  firebase->db.reset();
  firebase->LogDiaData({{"type", 1}, {"type_id", 5}, {"count", "10"}});
  Settle(2);
  EXPECT_TRUE(Logs("dia").empty());
  EXPECT_EQ(Uploads(), 0);
}

TEST_F(LogsTest, AFunnelStepIsSentOncePerDevice) {
  // The first call leaves 1 under "new_user6" in the preferences, and the repeat of step 6 is then
  // not sent. Five calls in all give three events, since only one of the two gold key calls sends
  // one.
  firebase->LogNewUserEvent(6, "1챕터인트로웹툰");
  firebase->LogNewUserEvent(6, "1챕터인트로웹툰");
  firebase->LogMenuEvent("랭킹");
  firebase->LogGoldKey(false);
  firebase->LogGoldKey(true);
  Settle(2);
  std::vector<nlohmann::json> events = Events();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0], (nlohmann::json{{"name", "new_user"},
                                       {"params", {{"new_user_action", "1챕터인트로웹툰"}}}}));
  EXPECT_EQ(events[1]["params"]["menu_action"], "랭킹");
  EXPECT_EQ(events[2]["params"]["gold_key_action"], "다이아");
  EXPECT_EQ(engine::Preferences::GetInt("new_user6"), 1);
  EXPECT_FALSE(harness.LogContains("Analytics event"));  // every one was taken
}

TEST_F(LogsTest, FirstClearDiamondsAreAWholeNumberWhileTheyFitElseDecimalText) {
  struct Case {
    const char* count;
    nlohmann::json sent;
  };
  // The switch to text comes at the largest 32-bit value itself: 2147483646 still goes as a
  // number, 2147483647 already as a string.
  const Case cases[] = {{"50", 50},
                        {"2147483646", 2147483646},
                        {"2147483647", "2147483647"},
                        {"3000000000", "3000000000"}};
  for (const Case& c : cases) firebase->LogDiaGet(BigInteger::Parse(c.count));
  Settle(2);
  std::vector<nlohmann::json> events = Events();
  // This has to stop the test on a mismatch, because the loop below uses the event index to look
  // into the cases. Matching by index also requires the events to leave in call order.
  ASSERT_EQ(events.size(), std::size(cases));
  for (size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i]["name"], "dia_get");
    EXPECT_EQ(events[i]["params"]["dia_get_action"], cases[i].sent) << cases[i].count;
  }
}

TEST_F(LogsTest, EventsBeforeTheSignInWaitForIt) {
  // SetUp has already signed a guest in, so the test signs out first. Both events are then held
  // back and go out in their original order after the next sign-in.
  firebase->Logout();
  firebase->LogNewUserEvent(1, "로딩");
  firebase->LogNewUserEvent(2, "타이틀");
  Settle(2);
  EXPECT_TRUE(Events().empty());
  SignInGuest();
  Settle(2);
  ASSERT_EQ(Events().size(), 2u);
  EXPECT_EQ(Events()[1]["params"]["new_user_action"], "타이틀");
  EXPECT_FALSE(harness.LogContains("Analytics event"));
}

}  // namespace
}  // namespace test
