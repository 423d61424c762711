/*
 * Checks the stage and world boards through the backend's own calls, comparing the positions,
 * scores and lists in the replies. The helpers of the test class fill in the profile fields, so a
 * test states just players, stages and scores. Each test builds its board by sending entries in a
 * chosen order, and for equal stages both that order and the fixture's clock `now_` matter. The
 * last test sends malformed data and then counts the stored rows.
 */
#include "BackendFixture.h"

namespace test {
namespace {

class RankingTest : public BackendFixture {
 protected:
  nlohmann::json Stage(const Player& p, int stage, int server = 1) {
    return Call(p, "fun_getStageRanking",
                {{"userID", p.uid},
                 {"stage", stage},
                 {"displayName", "name" + p.uid.substr(0, 4)},
                 {"profileImagePath", "face_01"},
                 {"server", server}})[0];
  }
  // Name and picture are fixed to "n" and "f", which the top list test expects to read back for
  // player a.
  std::int64_t MyStage(const Player& p, int stage, const std::string& info = "") {
    return Call(p, "fun_getMyStageRanking",
                {{"userID", p.uid},
                 {"stage", stage},
                 {"displayName", "n"},
                 {"profileImagePath", "f"},
                 {"info", info},
                 {"server", 1}})[0]["myRanking"]
        .get<std::int64_t>();
  }
  // `score` is JSON so that a test can send decimal strings too long for 64 bits as well as plain
  // integers.
  nlohmann::json World(const Player& p, const nlohmann::json& score, bool mine = false) {
    return Call(p, mine ? "fun_getMyWorldRanking" : "fun_getWorldRanking",
                {{"userID", p.uid},
                 {"score", score},
                 {"displayName", "n"},
                 {"profileImagePath", "f"},
                 {"server", 1}})[0];
  }
};

TEST_F(RankingTest, StageRanksStartAtOneAndTiesGoToWhoReachedFirst) {
  Player a = SignIn(), b = SignIn(), c = SignIn();
  EXPECT_EQ(MyStage(a, 10), 1);
  // The clock moves on so that b reaches stage 10 strictly later than a.
  now_ += kSecond;
  EXPECT_EQ(MyStage(b, 10), 2);
  now_ += kSecond;
  EXPECT_EQ(MyStage(c, 30), 1);
  // The new leader c pushes a from 1 to 2. Sending stage 10 again must not renew a's time, or a
  // would fall behind b to 3.
  EXPECT_EQ(MyStage(a, 10), 2);
  EXPECT_EQ(MyStage(b, 10), 3);
}

TEST_F(RankingTest, TheBestStageIsKept) {
  Player a = SignIn(), b = SignIn();
  MyStage(a, 20);
  // 15 lies between a's 20 and the 5 sent next, so an overwritten entry would show as position 2.
  MyStage(b, 15);
  EXPECT_EQ(MyStage(a, 5), 1);  // a lower stage sent later does not lower the entry
}

TEST_F(RankingTest, TheTopListCarriesEveryKeyTheScreenReads) {
  Player a = SignIn(), b = SignIn();
  MyStage(a, 37, R"({"leaderIdx":0,"tier":3,"level":12,"cards":[1205,0],"weapon":0,"horse":0})");
  nlohmann::json reply = Stage(b, 12);
  EXPECT_EQ(reply["myRanking"], 2);
  ASSERT_EQ(reply["topRanklist"].size(), 2u);
  nlohmann::json first = reply["topRanklist"][0];
  EXPECT_EQ(first["userID"], a.uid);
  EXPECT_EQ(first["rank"], 1);
  EXPECT_EQ(first["stage"], 37);
  EXPECT_EQ(first["displayName"], "n");  // what a sent last
  EXPECT_EQ(first["profileImagePath"], "f");
  // `info` comes back as the text that was sent, not as nested JSON, so it has to be parsed here.
  EXPECT_EQ(nlohmann::json::parse(first["info"].get<std::string>())["level"], 12);
  // Stage() sends no `info`, and the entry then holds an empty string instead of lacking the key.
  EXPECT_EQ(reply["topRanklist"][1]["info"], "");
}

TEST_F(RankingTest, StageBoardsAreSeparatePerSlot) {
  Player a = SignIn(), b = SignIn();
  Stage(a, 50, 1);
  // On a shared board a's stage 50 would put b second. The repeated call below also shows that b
  // keeps a single entry.
  EXPECT_EQ(Stage(b, 3, 2)["myRanking"], 1);
  EXPECT_EQ(Stage(b, 3, 2)["topRanklist"].size(), 1u);
}

TEST_F(RankingTest, WorldScoresCompareAsBigIntegers) {
  Player a = SignIn(), b = SignIn(), c = SignIn();
  // Both scores exceed 64 bits. Compared as text, the 20 nines would beat the 1 with 20 zeros, and
  // as doubles the two would be equal.
  World(a, "99999999999999999999", true);
  World(b, "100000000000000000000", true);
  World(c, 2147483647, true);
  nlohmann::json reply = World(c, 0);
  EXPECT_EQ(reply["myRanking"], 3);
  // The score went in as a number but is returned as a decimal string.
  EXPECT_EQ(reply["myScore"], "2147483647");
  ASSERT_EQ(reply["topRanklist"].size(), 3u);
  EXPECT_EQ(reply["topRanklist"][0]["userID"], b.uid);
  EXPECT_EQ(reply["topRanklist"][0]["score"], "100000000000000000000");
  EXPECT_EQ(reply["topRanklist"][1]["score"], "99999999999999999999");
}

TEST_F(RankingTest, WorldKeepsTheBestScoreAndAZeroOnlyReads) {
  Player a = SignIn(), b = SignIn();
  nlohmann::json none = World(a, 0);
  // A player without an entry gets position 0 and the score "-999", and the read itself adds no
  // entry.
  EXPECT_EQ(none["myRanking"], 0);
  EXPECT_EQ(none["myScore"], "-999");
  EXPECT_TRUE(none["topRanklist"].empty());
  // Leading zeros are dropped: "000500" is kept as "500", which beats b's 400 and is not lowered
  // by the 10 sent later.
  World(a, "000500", true);
  World(b, "400", true);
  EXPECT_EQ(World(a, "10", true)["myRanking"], 1);
  EXPECT_EQ(World(a, 0)["myScore"], "500");
}

TEST_F(RankingTest, MalformedRankingRequestsAreRefusedAndChangeNothing) {
  Player a = SignIn();
  struct Case {
    const char* name;
    nlohmann::json data;
  };
  // In order: a negative score, an exponent in the score, a stage sent as text, a negative stage,
  // a number as the name, and a request without its profile fields.
  const Case cases[] = {
      {"fun_getWorldRanking",
       {{"userID", a.uid},
        {"score", "-5"},
        {"displayName", "n"},
        {"profileImagePath", "f"},
        {"server", 1}}},
      {"fun_getMyWorldRanking",
       {{"userID", a.uid},
        {"score", "12e5"},
        {"displayName", "n"},
        {"profileImagePath", "f"},
        {"server", 1}}},
      {"fun_getStageRanking",
       {{"userID", a.uid},
        {"stage", "7"},
        {"displayName", "n"},
        {"profileImagePath", "f"},
        {"server", 1}}},
      {"fun_getStageRanking",
       {{"userID", a.uid},
        {"stage", -1},
        {"displayName", "n"},
        {"profileImagePath", "f"},
        {"server", 1}}},
      {"fun_getMyStageRanking",
       {{"userID", a.uid},
        {"stage", 3},
        {"displayName", 5},
        {"profileImagePath", "f"},
        {"server", 1}}},
      {"fun_getStageRanking", {{"userID", a.uid}, {"stage", 3}, {"server", 1}}},
  };
  for (const Case& c : cases) {
    backend::Reply reply = CallReply(a, c.name, c.data);
    EXPECT_EQ(reply.status, 400) << c.name << " " << c.data.dump();
    EXPECT_EQ(reply.body["error"]["status"], "INVALID_ARGUMENT");
  }
  // All cases use the same player, so one count after the loop covers every refused request.
  EXPECT_EQ(RowsOf("rankings", a.uid), 0);
}

}  // namespace
}  // namespace test
