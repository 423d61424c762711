/*
 * Checks which notices a player gets when the client starts. Tests set the state through an Admin
 * working on the same storage as the service, then compare the types and texts that fun_startCheck
 * returns. Plain notices come first, followed by at most one that holds the player back, so
 * expectations are lists of types in order. Both sides follow the fixture's clock, which lets a
 * notice lie in the future or the past.
 */
#include "BackendFixture.h"

#include "backend/Admin.h"

namespace test {
namespace {

class StartCheckTest : public BackendFixture {
 protected:
  void SetUp() override {
    BackendFixture::SetUp();
    player_ = SignIn();
  }
  backend::Admin Admin() {
    // Built anew for each use; the clock is a lambda reading `now_` at the time of the call.
    return backend::Admin(service_->storage(), [this] { return now_; });
  }
  nlohmann::json Check(const std::string& version = "1.0.0", const std::string& country = "ko") {
    return Call(player_, "fun_startCheck",
                {{"userID", player_.uid},
                 {"os", "aos"},
                 {"version", version},
                 {"country", country},
                 {"server", 1}});
  }
  static std::vector<int> Types(const nlohmann::json& notices) {
    std::vector<int> types;
    for (const nlohmann::json& notice : notices) types.push_back(notice["notice_type"].get<int>());
    return types;
  }

  Player player_;
};

TEST_F(StartCheckTest, NothingSetGivesAnEmptyList) {
  nlohmann::json notices = Check();
  ASSERT_TRUE(notices.is_array());
  EXPECT_TRUE(notices.empty());
}

TEST_F(StartCheckTest, NoticesOfTheLanguageAndTimeComeInOrder) {
  Admin().AddNotice("", "for everyone", 0, 0);
  Admin().AddNotice("en", "english only", 0, 0);
  // A bound of 0 is open. This one starts a day from now and the next ended a second ago, so
  // neither is shown.
  Admin().AddNotice("ko", "later", now_ + kDay, 0);
  Admin().AddNotice("ko", "over", 0, now_ - kSecond);
  Admin().AddNotice("ko", "한국어", now_ - kDay, now_ + kDay);
  nlohmann::json notices = Check();
  EXPECT_EQ(Types(notices), (std::vector<int>{3, 3}));
  EXPECT_EQ(notices[0]["urentNotice"], "for everyone");
  EXPECT_EQ(notices[1]["urentNotice"], "한국어");
}

TEST_F(StartCheckTest, TheHoldingNoticeFollowsTheOthersWithMaintenanceFirst) {
  Admin().AddNotice("", "hello", 0, 0);
  Admin().SetMinimumVersion("aos", "1.2.0");
  Admin().BlockUser(player_.uid, "cheating");
  // 1.1.9 is below the minimum and the player is blocked, yet only the block, type 2, is reported.
  EXPECT_EQ(Types(Check("1.1.9")), (std::vector<int>{3, 2}));
  Admin().SetMaintenance(true, {{"", "down"}, {"ko", "점검 중"}});
  nlohmann::json notices = Check("1.1.9");
  EXPECT_EQ(Types(notices), (std::vector<int>{3, 4}));
  // The text in the player's language is preferred to the one stored under "".
  EXPECT_EQ(notices[1]["urentNotice"], "점검 중");
  Admin().SetMaintenance(false, {});
  Admin().UnblockUser(player_.uid);
  // With maintenance and block lifted, the version notice, type 1, finally shows.
  EXPECT_EQ(Types(Check("1.1.9")), (std::vector<int>{3, 1}));
  EXPECT_EQ(Types(Check("1.2.0")), (std::vector<int>{3}));
  // Versions compare part by part as numbers: 10 is above 2, though as text "1.10" would sort
  // before "1.2.0".
  EXPECT_EQ(Types(Check("1.10")), (std::vector<int>{3}));
}

TEST_F(StartCheckTest, TheMinimumVersionIsPerOperatingSystem) {
  Admin().SetMinimumVersion("ios", "9.0");
  // Check() sends "aos", so the ios minimum of 9.0 does not touch it.
  EXPECT_TRUE(Check("1.0").empty());
}

TEST_F(StartCheckTest, MalformedChecksAreRefused) {
  // One is text that is no version, the other a number where text is expected.
  for (const nlohmann::json& version : {nlohmann::json("one"), nlohmann::json(1)}) {
    backend::Reply reply = CallReply(player_, "fun_startCheck",
                                     {{"userID", player_.uid},
                                      {"os", "aos"},
                                      {"version", version},
                                      {"country", "ko"},
                                      {"server", 1}});
    EXPECT_EQ(reply.status, 400) << version.dump();
  }
  EXPECT_THROW(Admin().SetMinimumVersion("aos", "latest"), backend::ServiceError);
}

}  // namespace
}  // namespace test
