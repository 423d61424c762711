/*
 * Feeds hand-written JSON to the mail and stage-ranking parsers and checks what they keep, skip or
 * refuse; no client, service or frame loop takes part. The list parsers tell two kinds of bad
 * input apart. A reply of the wrong overall shape gives an empty optional and an error text, while
 * a bad entry inside a good list is left out and the others are kept. The remaining tests cover
 * the countdown arithmetic and the texts of a message.
 */
#include <gtest/gtest.h>

#include "services/MailCountdown.h"
#include "services/MailData.h"
#include "services/MailReply.h"
#include "services/PlayerCreateClass.h"
#include "services/StageRankingReply.h"

namespace {

// The mail must sit under "result": the same map without the wrapper is refused, and so is a
// wrapped mail that lacks its message. The count is beyond 32 bits and must come through digit for
// digit.
TEST(MailDataTest, TheWrappedMailReadsAsItsMailOrNotAtAll) {
  nlohmann::json mail = {{"idx", "12"}, {"item_id", 3}, {"count", "99999999999"},
                         {"message", "보상"}, {"remaining_time", 60.5}};
  std::optional<MailData> data = MailData::FromJson({{"result", mail}});
  ASSERT_TRUE(data);
  EXPECT_EQ(data->result.idx, "12");
  EXPECT_EQ(data->result.count.ToString(), "99999999999");
  EXPECT_EQ(data->result.message, "보상");
  EXPECT_FALSE(MailData::FromJson(mail));
  mail.erase("message");
  EXPECT_FALSE(MailData::FromJson({{"result", mail}}));
}

TEST(MessageTest, APlayerCreateMessageIsAMessageOfItsTwoTexts) {
  PlayerCreateClass created("player_create", "sid-7");
  // Binding to the base type makes the test read the two texts through Message, as code that knows
  // only the base would.
  const Message& message = created;
  EXPECT_EQ(message.type, "player_create");
  EXPECT_EQ(message.sid, "sid-7");
}

// The second entry fails on an item_id that is no number and the third is not a map. The fourth is
// kept although its idx is a number and its item_id and remaining time are texts, so either form
// is read.
TEST(MailReplyTest, AListKeepsTheMailsThatReadAndLeavesOutTheRest) {
  nlohmann::json reply = nlohmann::json::parse(R"([
    {"idx": "7", "item_id": 101, "count": "3000000000", "message": "big", "remaining_time": 60},
    {"idx": "8", "item_id": "x", "count": 1, "message": "bad id", "remaining_time": 60},
    "not a map",
    {"idx": 9, "item_id": "117", "count": 5, "message": "ok", "remaining_time": "12.5"}
  ])");
  std::string error;
  std::optional<std::vector<MailResult>> mails = MailReply::List(reply, error);
  ASSERT_TRUE(mails) << error;
  ASSERT_EQ(mails->size(), 2u);
  EXPECT_EQ((*mails)[0].count, BigInteger::Parse("3000000000"));
  EXPECT_EQ((*mails)[1].idx, "9");
  EXPECT_EQ((*mails)[1].item_id, E_InventoryItem::Pearl);
  EXPECT_FLOAT_EQ((*mails)[1].remaining_time, 12.5f);
}

TEST(MailReplyTest, RepliesThatAreNotListsAreFailuresWithAMessage) {
  for (const char* text : {R"({"result": "OK"})", "null", "3"}) {
    std::string error;
    EXPECT_FALSE(MailReply::List(nlohmann::json::parse(text), error)) << text;
    EXPECT_FALSE(error.empty());
    // Both parsers write to the same string, so without this the second check could pass on the
    // text left by the first.
    error.clear();
    EXPECT_FALSE(MailReply::ReceivedAll(nlohmann::json::parse(text), error)) << text;
    EXPECT_FALSE(error.empty());
  }
}

TEST(MailReplyTest, ASingleReceiptIsOkOnlyWhenItsFirstMapSaysSo) {
  struct Case {
    const char* reply;
    bool ok;
  };
  // Only a list whose first element is a map with "OK" under "result" counts. The same map outside
  // a list is refused, as is the bare string "OK" inside one.
  const Case cases[] = {{R"([{"result": "OK"}])", true},   {R"([{"result": "NO"}])", false},
                        {R"([])", false},                    {R"({"result": "OK"})", false},
                        {R"([{"other": "OK"}])", false},     {R"(["OK"])", false}};
  for (const Case& c : cases) EXPECT_EQ(MailReply::ReceivedOne(nlohmann::json::parse(c.reply)), c.ok) << c.reply;
}

// The third stack has no count and the fourth no item_id. Both are dropped without failing the
// call, so two of four remain.
TEST(MailReplyTest, ReceiveAllReadsEachStackAndSkipsWhatCannotBeRead) {
  std::string error;
  std::optional<std::vector<InventoryItemInfo>> items = MailReply::ReceivedAll(
      nlohmann::json::parse(
          R"([{"item_id": 101, "count": 5}, {"item_id": "121", "count": "99999999999"},
              {"item_id": 117}, {"count": 3}])"),
      error);
  ASSERT_TRUE(items) << error;
  ASSERT_EQ(items->size(), 2u);
  EXPECT_EQ((*items)[1], InventoryItemInfo(121, BigInteger::Parse("99999999999")));
}

TEST(MailCountdownTest, ClockAndDaysAsTheRowShowsThem) {
  // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds; minutes and seconds are padded
  // to two digits, hours are not.
  EXPECT_EQ(MailCountdown::Clock(3725), "1:02:05");
  EXPECT_EQ(MailCountdown::Clock(86399), "23:59:59");
  EXPECT_EQ(MailCountdown::Clock(0), "0:00:00");
  // Days are rounded, not cut off: 90000 / 86400 is about 1.04 and gives 1, while 138240 / 86400
  // is 1.6 and gives 2.
  EXPECT_EQ(MailCountdown::Days(90000), 1);
  EXPECT_EQ(MailCountdown::Days(138240), 2);
  EXPECT_EQ(MailCountdown::Days(129600), 2);  // 1.5 days: halves away from zero
}

// Thirty seconds before the end gives 30, and thirty seconds after it gives 0 instead of -30.
// Clock applies the same floor to a negative input.
TEST(MailCountdownTest, TheTimeLeftStopsAtZero) {
  DateTime end = DateTime::Utc(2024, 6, 2, 10, 0, 0);
  EXPECT_DOUBLE_EQ(MailCountdown::SecondsLeft(end, end.AddSeconds(-30)), 30);
  EXPECT_DOUBLE_EQ(MailCountdown::SecondsLeft(end, end.AddSeconds(30)), 0);
  EXPECT_EQ(MailCountdown::Clock(-12), "0:00:00");
}

// Entry "b" is left out because its rank does not fit a 32-bit integer. Entry "c" stays although
// it has no display name and its info cannot be read; only its data is left empty. The score comes
// from "stage", as a number or as text.
TEST(StageRankingReplyTest, AReplyGivesTheOwnRankAndTheListInOrder) {
  nlohmann::json reply = nlohmann::json::parse(R"([{"myRanking": "4", "topRanklist": [
    {"userID": "a", "rank": 1, "displayName": "<b>A</b>", "profileImagePath": "p", "stage": 37},
    {"userID": "b", "rank": "99999999999", "stage": 3},
    {"userID": "c", "rank": 3, "stage": "12", "info": "not json at all, but long enough"}
  ]}])");
  std::string error;
  std::optional<StageRankingReply> parsed = StageRankingReply::Parse(reply, error);
  ASSERT_TRUE(parsed) << error;
  EXPECT_EQ(parsed->myRanking, 4);
  ASSERT_EQ(parsed->entries.size(), 2u);
  EXPECT_EQ(parsed->entries[0].userID, "a");
  EXPECT_EQ(parsed->entries[0].score, 37);
  EXPECT_EQ(parsed->entries[1].userID, "c");
  EXPECT_FALSE(parsed->entries[1].data);
}

TEST(StageRankingReplyTest, AReplyWithoutItsPartsIsAFailureWithAMessage) {
  // In turn: an empty list, a map instead of a list, no own rank, an own rank that is no number,
  // no ranking list, and a ranking list that is a map.
  for (const char* text :
       {"[]", "{}", R"([{"topRanklist": []}])", R"([{"myRanking": "x", "topRanklist": []}])",
        R"([{"myRanking": 1}])", R"([{"myRanking": 1, "topRanklist": {}}])"}) {
    std::string error;
    EXPECT_FALSE(StageRankingReply::Parse(nlohmann::json::parse(text), error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

}  // namespace
