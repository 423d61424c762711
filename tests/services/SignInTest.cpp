// Sign-in, linking and sign-out of the back-end client.

#include "ServicesFixture.h"

#include "engine/Preferences.h"
#include "services/FirebaseAuth.h"
#include "services/GpgsManager.h"

namespace test {
namespace {

using Fault = FaultyTransport::Fault;
using Op = BackendRequest::Op;

class SignInTest : public ServicesFixture {
 protected:
  void FailSignIn(Fault fault, nlohmann::json body = nullptr) {
    FaultyTransport::Rule rule;
    rule.fault = fault;
    rule.op = Op::SignInAnonymously;
    rule.body = std::move(body);
    transport->Add(rule);
  }
};

// The guest sign-in reports success through willLoad only: its caller
// polls the flag, and the success action is kept but never run.
TEST_F(SignInTest, GuestSignInSetsWillLoadOnlyAndKeepsIdsOutOfTheLog) {
  int succeeded = 0;
  firebase->LoginAsGuest(nullptr, [&] { ++succeeded; });
  EXPECT_FALSE(firebase->willLoad);  // the answer comes in a later frame
  Settle(2);
  EXPECT_TRUE(firebase->willLoad);
  EXPECT_TRUE(firebase->isGuest);
  EXPECT_EQ(succeeded, 0);
  EXPECT_TRUE(firebase->onAuthSuccess);
  std::string uid = firebase->GetUserId();
  ASSERT_FALSE(uid.empty());
  EXPECT_FALSE(harness.LogContains(uid));
}

// A failed sign-in calls the caller's failure action once and leaves the
// flag down, whatever went wrong.
TEST_F(SignInTest, GuestSignInFailureReachesTheCallerOnce) {
  struct Case {
    const char* name;
    Fault fault;
    nlohmann::json body;
  };
  for (const Case& c :
       {Case{"error", Fault::Error, nullptr}, Case{"malformed", Fault::Malformed, {{"uid", 7}}}}) {
    SCOPED_TRACE(c.name);
    transport->Clear();
    FailSignIn(c.fault, c.body);
    int failed = 0;
    firebase->LoginAsGuest([&] { ++failed; }, nullptr);
    Settle(3);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(firebase->willLoad);
    EXPECT_EQ(firebase->GetUserId(), "");
  }
}

TEST_F(SignInTest, UserIdIsEmptyBeforeAuthenticationAndAfterLogout) {
  FirebaseManager fresh;
  EXPECT_EQ(fresh.GetUserId(), "");
  EXPECT_EQ(fresh.GetUserEmail(), "");
  engine::Preferences::SetInt("Login", 1);
  SignInGuest();
  ASSERT_FALSE(firebase->GetUserId().empty());
  firebase->Logout();
  EXPECT_EQ(firebase->GetUserId(), "");
  engine::Preferences::Reload();
  EXPECT_EQ(engine::Preferences::GetInt("Login", -1), 0);
}

TEST_F(SignInTest, TheSessionOutlivesTheRun) {
  std::string uid = SignInGuest();
  // The next run's client finds the same user signed in.
  FirebaseAuth again(firebase->app);
  ASSERT_TRUE(again.currentUser());
  EXPECT_EQ(again.currentUser()->userId, uid);
  firebase->Logout();
  FirebaseAuth afterLogout(firebase->app);
  EXPECT_FALSE(afterLogout.currentUser());
}

TEST_F(SignInTest, GamesServiceSignInWaitsForTheIdentityToken) {
  int succeeded = 0;
  // No games-service authentication yet: the client checks every frame.
  firebase->LoginWithGpgs("", nullptr, [&] { ++succeeded; });
  Settle(5);
  EXPECT_FALSE(firebase->willLoad);
  int frames = 0;
  GpgsManager::Instance()->Login(nullptr, nullptr, false);  // authenticates, signs in too
  while (!firebase->willLoad && frames < 20) {
    Settle();
    ++frames;
  }
  EXPECT_TRUE(firebase->willLoad);
  EXPECT_FALSE(firebase->isGuest);
  EXPECT_EQ(succeeded, 1);
  EXPECT_FALSE(firebase->auth->currentUser()->isAnonymous);
}

TEST_F(SignInTest, LinkingKeepsTheGuestsUserId) {
  std::string uid = SignInGuest();
  int succeeded = 0, failed = 0;
  firebase->SetGuestToGpgs([&] { ++failed; }, [&] { ++succeeded; });
  Settle(6);
  EXPECT_EQ(succeeded, 1);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(firebase->GetUserId(), uid);
  EXPECT_FALSE(firebase->auth->currentUser()->isAnonymous);
  // Not a guest any more: a second link is refused at once.
  firebase->SetGuestToGpgs([&] { ++failed; }, [&] { ++succeeded; });
  Settle();
  EXPECT_EQ(failed, 1);
}

TEST_F(SignInTest, LinkRefusedByTheBackEndReachesTheCaller) {
  // The device's games account already belongs to another user.
  GpgsManager::Instance()->Login(nullptr, nullptr, false);
  Settle(6);
  ASSERT_TRUE(firebase->willLoad);
  firebase->auth->SignOut();
  SignInGuest();
  int failed = 0;
  firebase->SetGuestToGpgs([&] { ++failed; }, nullptr);
  Settle(6);
  EXPECT_EQ(failed, 1);
  EXPECT_TRUE(firebase->auth->currentUser()->isAnonymous);
}

TEST_F(SignInTest, GamesServiceFailureReachesTheCaller) {
  FaultyTransport::Rule rule;
  rule.op = Op::CreateProviderAccount;
  transport->Add(rule);
  int failed = 0;
  GpgsManager::Instance()->Login([&] { ++failed; }, nullptr, false);
  Settle(4);
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(firebase->willLoad);
}

// The back end refusing the games account reaches the caller too, instead
// of leaving the start-up scene waiting for willLoad.
TEST_F(SignInTest, BackEndFailureOfTheGamesServiceSignInReachesTheCaller) {
  FaultyTransport::Rule rule;
  rule.op = Op::SignInWithProvider;
  transport->Add(rule);
  int failed = 0, succeeded = 0;
  GpgsManager::Instance()->Login([&] { ++failed; }, [&] { ++succeeded; }, false);
  Settle(6);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(succeeded, 0);
  EXPECT_FALSE(firebase->willLoad);
}

TEST_F(SignInTest, RemoteConfigurationHasItsDefaultAndThenTheFetchedValue) {
  // The fetch of SetUp has landed: the service's own "0".
  EXPECT_EQ(firebase->GetRemoteValue("ios_cheat_ver"), "0");
  EXPECT_EQ(firebase->remoteConfig->minimumFetchIntervalMillis(), 120000);
  // A reply without a configuration changes nothing.
  FaultyTransport::Rule broken;
  broken.fault = Fault::Malformed;
  broken.op = Op::GetRemoteConfig;
  broken.body = {{"values", 1}};
  broken.times = 1;
  transport->Add(broken);
  firebase->FetchRemoteData();
  Settle();
  EXPECT_EQ(firebase->remoteConfig->lastFetchStatus(), RemoteConfig::FetchStatus::Failure);
  EXPECT_EQ(firebase->GetRemoteValue("ios_cheat_ver"), "0");
  FaultyTransport::Rule rule;
  rule.fault = Fault::Malformed;
  rule.op = Op::GetRemoteConfig;
  rule.body = {{"result", {{"ios_cheat_ver", "1.2.3"}}}};
  transport->Add(rule);
  firebase->FetchRemoteData();
  Settle();
  EXPECT_EQ(firebase->GetRemoteValue("ios_cheat_ver"), "1.2.3");
}

}  // namespace
}  // namespace test
