/*
 * Sends log records, analytics events and configuration requests to the backend service and checks
 * what it answers and stores. Most log tests append through the service with a signed-in player's
 * token, then read the result back through an admin object on the same storage. Both sides run on
 * the fixture's clock, so moving that clock before an append decides the record's day and its
 * stamped time. Refusals are checked by status and by counting the rows left behind.
 */
#include "BackendFixture.h"

#include "backend/Admin.h"
#include "backend/UtcTime.h"

namespace test {
namespace {

class LogsTest : public BackendFixture {
 protected:
  void SetUp() override {
    BackendFixture::SetUp();
    player_ = SignIn();
  }
  // The clock is read through the captured fixture at each use, so a later change of now_ also
  // reaches an admin object that already exists.
  backend::Admin Admin() {
    return backend::Admin(service_->storage(), [this] { return now_; });
  }
  Player player_;
};

TEST_F(LogsTest, ARecordGoesToItsKindsDayCollection) {
  now_ = *backend::ParseUtcTime("2024-03-07T23:30:00Z");  // already 8 March in Korea
  nlohmann::json record = {
      {"type", 2},   {"type_id", 2},           {"count", "300"},
      {"server", 1}, {"user_id", player_.uid}, {"create_date", "2024-03-07T23:30:00Z"}};
  // The day comes from UTC: 23:30 on 7 March is 08:30 on 8 March in Korea, yet the record belongs
  // to 20240307.
  backend::Reply reply = service_->AppendLog(player_.token, "dia", record);
  ASSERT_EQ(reply.status, 200) << reply.body.dump();
  std::string path = reply.body["result"]["path"];
  // The last path segment differs per record, so only the part before the final slash is compared.
  EXPECT_EQ(path.substr(0, path.rfind('/')), "log_dia/log_dia/dia_20240307");

  nlohmann::json listed = Admin().ListLogs("dia", "20240307", "", 10);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0]["path"], path);
  EXPECT_EQ(listed[0]["user_id"], player_.uid);
  nlohmann::json stored = record;
  // The sent date is the same instant as the arrival, so the stored one differs only by its
  // milliseconds.
  stored["create_date"] = "2024-03-07T23:30:00.000Z";
  EXPECT_EQ(listed[0]["data"], stored);
  EXPECT_TRUE(Admin().ListLogs("dia", "20240308", "", 10).empty());
}

// Gives a time in the form the service stores, so 12:00:00Z becomes 12:00:00.000Z. The text must
// parse, since the result is dereferenced unchecked.
std::string UtcIsoOf(const char* text) {
  return backend::UtcIsoTime(*backend::ParseUtcTime(text));
}

TEST_F(LogsTest, TheDayAndTheCreationTimeComeFromTheOneClockOfArrival) {
  struct Case {
    const char* kind;
    const char* arrives;
    nlohmann::json sentDate;  // what the device put in "create_date"; null for none
    const char* day;
    const char* stamped;  // the stored "create_date"; null for none
  };
  const Case cases[] = {
      // Written just before midnight, arrived just after it.
      {"dia", "2024-03-08T00:00:00Z", "2024-03-07T23:59:59.99Z", "dia_20240308",
       "2024-03-08T00:00:00.000Z"},
      // A device whose clock runs a day ahead.
      {"chat", "2024-03-07T23:30:00Z", "2024-03-08T23:30:00Z", "chat_20240307",
       "2024-03-07T23:30:00.000Z"},
      // Not a time at all.
      {"pearl", "2024-03-07T12:00:00Z", "yesterday", "pearl_20240307", "2024-03-07T12:00:00.000Z"},
      // None sent: none stored.
      {"play", "2024-02-29T05:06:07Z", nullptr, "play_20240229", nullptr},
  };
  // Each kind appears in one case only, so the listings below hold one record although nothing is
  // cleared between rounds.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    now_ = *backend::ParseUtcTime(c.arrives);
    nlohmann::json record = std::string(c.kind) == "play"
                                ? nlohmann::json{{"battle_type", 1}, {"is_win", 1}}
                            : std::string(c.kind) == "chat"
                                ? nlohmann::json{{"type", 1}, {"msg", "hi"}}
                                : nlohmann::json{{"type", 1}, {"type_id", 1}, {"count", "5"}};
    // A null leaves the key out altogether, which is not the same as sending a null date.
    if (!c.sentDate.is_null()) record["create_date"] = c.sentDate;
    backend::Reply reply = service_->AppendLog(player_.token, c.kind, record);
    ASSERT_EQ(reply.status, 200) << reply.body.dump();
    std::string path = reply.body["result"]["path"];
    EXPECT_EQ(path.substr(0, path.rfind('/')),
              std::string("log_") + c.kind + "/log_" + c.kind + "/" + c.day);
    // The listing takes the bare day, the text after the underscore: dia_20240308 is asked for as
    // 20240308.
    nlohmann::json listed = Admin().ListLogs(c.kind, std::string(c.day).substr(
                                                         std::string(c.day).find('_') + 1),
                                             player_.uid, 10);
    ASSERT_EQ(listed.size(), 1u);
    // The arrival time is kept beside the data as well, so a play record without a create_date
    // still has one.
    EXPECT_EQ(listed[0]["created"], UtcIsoOf(c.arrives));
    if (c.stamped) {
      EXPECT_EQ(listed[0]["data"]["create_date"], c.stamped);
    } else {
      EXPECT_FALSE(listed[0]["data"].contains("create_date"));
    }
  }
}

TEST_F(LogsTest, EveryKindIsAccepted) {
  const std::pair<const char*, nlohmann::json> records[] = {
      {"play", {{"battle_type", 5}, {"battle_stage", 3}, {"is_win", 1}, {"reward_count", "123"}}},
      {"pearl", {{"type", 1}, {"type_id", 5}, {"count", "15"}}},
      {"scroll", {{"type", 2}, {"type_id", 1}, {"count", "1"}}},
      {"chat", {{"type", 1}, {"msg", "안녕"}}},
  };
  for (const auto& [kind, record] : records) {
    EXPECT_EQ(service_->AppendLog(player_.token, kind, record).status, 200) << kind;
    // With an empty day the record is found without the test having to know which day it went to.
    EXPECT_EQ(Admin().ListLogs(kind, "", player_.uid, 10).size(), 1u) << kind;
  }
}

TEST_F(LogsTest, BadRecordsAreRefusedAndNothingIsWritten) {
  Player other = SignIn();
  struct Case {
    const char* kind;
    nlohmann::json record;
    int status;
  };
  // In order: a count sent as a number instead of text, a type out of range, a missing count,
  // another user's id, a chat without its message, a battle type out of range, an array instead of
  // an object, and a kind that does not exist.
  const Case cases[] = {
      {"dia", {{"type", 1}, {"type_id", 1}, {"count", 5}}, 400},
      {"dia", {{"type", 3}, {"type_id", 1}, {"count", "5"}}, 400},
      {"dia", {{"type", 1}, {"type_id", 1}}, 400},
      {"pearl", {{"type", 1}, {"type_id", 1}, {"count", "5"}, {"user_id", other.uid}}, 403},
      {"chat", {{"type", 1}}, 400},
      {"play", {{"battle_type", 9}, {"is_win", 1}}, 400},
      {"play", nlohmann::json::array({1, 2}), 400},
      {"gold", {{"type", 1}}, 404},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(service_->AppendLog(player_.token, c.kind, c.record).status, c.status)
        << c.kind << " " << c.record.dump();
  }
  // Counted once after all the cases, so a row left by one of them would show here.
  EXPECT_EQ(RowsOf("log_records", player_.uid), 0);
  // This record lacks fields too, yet the answer is 401 and not 400: the token is judged before
  // the record.
  EXPECT_EQ(service_->AppendLog("", "dia", {{"type", 1}}).status, 401);
}

TEST_F(LogsTest, AnalyticsEventsAreCheckedAndRecorded) {
  EXPECT_EQ(service_
                ->LogEvent(player_.token,
                           {{"name", "new_user"}, {"params", {{"new_user_action", "로딩"}}}})
                .status,
            200);
  EXPECT_EQ(
      service_
          ->LogEvent(player_.token, {{"name", "dia_get"}, {"params", {{"dia_get_action", 500}}}})
          .status,
      200);
  EXPECT_EQ(service_->LogEvent(player_.token, {{"name", "Bad Name"}}).status, 400);
  // The inner braces make a JSON array, and an array is refused as a parameter value, while the
  // text and the number above are accepted.
  EXPECT_EQ(
      service_->LogEvent(player_.token, {{"name", "menu"}, {"params", {{"a", {1, 2}}}}}).status,
      400);
  // The two accepted events are the only rows; the two refused ones added none.
  EXPECT_EQ(RowsOf("analytics_events", player_.uid), 2);
}

TEST_F(LogsTest, RemoteConfigurationStartsWithTheCheatVersionAndNeedsNoToken) {
  backend::Reply reply = service_->GetRemoteConfig();
  ASSERT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body["result"]["ios_cheat_ver"], "0");
  // The new value shows in the very next request, without reopening the service.
  Admin().SetConfig("ios_cheat_ver", "1.0.3");
  EXPECT_EQ(service_->GetRemoteConfig().body["result"]["ios_cheat_ver"], "1.0.3");
}

}  // namespace
}  // namespace test
