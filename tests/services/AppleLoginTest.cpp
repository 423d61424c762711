// Apple sign-in: the nonce and its hash, and the flows on a scripted Apple
// client (the desktop game has none) over the in-process back end.

#include "ServicesFixture.h"

#include "backend/Service.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "services/AppleLogin.h"
#include "services/AppleNonce.h"
#include "support/ScriptedApple.h"

namespace test {
namespace {

// Checks the nonce generator and its hash on their own, then drives the sign-in component with a
// scripted Apple client. The fixture gives that client an identity token made from a fresh
// provider account, so its credential can be exchanged for a real back-end user. Flows are started
// with counting callbacks and moved on by Settle, because the answers arrive in later steps. The
// tests then read the counters, the client's list of requests, the stored id and the profile. The
// last test has no client, and there the failure callbacks run inside the call itself.
TEST(AppleNonceTest, ARawNonceIs32LettersOfTheAlphabet) {
  std::string alphabet = AppleNonce::kAlphabet;
  ASSERT_EQ(alphabet.size(), 64u);
  std::string nonce = AppleNonce::GenerateRaw();
  ASSERT_EQ(nonce.size(), 32u);
  for (char c : nonce) EXPECT_NE(alphabet.find(c), std::string::npos) << c;
  EXPECT_NE(AppleNonce::GenerateRaw(), nonce);
}

// A byte counts as an index into the 64 letters and is dropped when it is 64 or more. The first
// draw gives nothing usable, so a second one must follow. There 0, 63, 10 and 36 become 0, _, A
// and a, in that order, while the 64 between them leaves no gap.
TEST(AppleNonceTest, BytesAboveTheAlphabetAreSkippedAndDrawnSixteenAtATime) {
  int draws = 0;
  std::string nonce = AppleNonce::GenerateRaw(4, [&](std::uint8_t* bytes, std::size_t count) {
    EXPECT_EQ(count, 16u);
    for (std::size_t i = 0; i < count; ++i) bytes[i] = 200;  // all skipped
    if (++draws == 2) {
      bytes[0] = 0;
      bytes[3] = 63;
      bytes[4] = 64;  // skipped
      bytes[5] = 10;
      bytes[9] = 36;
    }
    return true;
  });
  EXPECT_EQ(draws, 2);
  EXPECT_EQ(nonce, "0_Aa");
  // A source that reports failure gives an empty string, not a short or partly filled nonce.
  EXPECT_EQ(AppleNonce::GenerateRaw(4, [](std::uint8_t*, std::size_t) { return false; }), "");
}

TEST(AppleNonceTest, TheHashIsLowerCaseSha256OfTheUtf8Bytes) {
  EXPECT_EQ(AppleNonce::Sha256Hex("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // This syllable is three bytes in UTF-8, so the digest shows that the encoded bytes are hashed
  // as they stand.
  EXPECT_EQ(AppleNonce::Sha256Hex("가"),
            "64ee5293d31bc58b72d76ae9a86a902e90442428e29f24f4ecb257ba841cdd36");
  EXPECT_EQ(AppleNonce::Sha256Hex("").size(), 64u);
}

TEST(AppleNonceTest, AFailedDigestOrRandomSourceGivesNoNonceToSend) {
  auto random = [](std::uint8_t* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(i);
    return true;
  };
  auto noRandom = [](std::uint8_t*, std::size_t) { return false; };
  auto noDigest = [](const std::string&) { return std::string(); };
  EXPECT_FALSE(AppleNonce::Make(random, noDigest));
  // An empty raw nonce has a perfectly good hash; it must not be sent either.
  EXPECT_FALSE(AppleNonce::Make(noRandom, AppleNonce::Sha256Hex));
  std::optional<AppleNonce::Pair> made = AppleNonce::Make(random, AppleNonce::Sha256Hex);
  ASSERT_TRUE(made);
  // The source writes 0 to 15 on each draw of sixteen, so two draws fill the 32 letters with the
  // same run twice.
  EXPECT_EQ(made->raw, "0123456789ABCDEF0123456789ABCDEF");
  EXPECT_EQ(made->hashed, AppleNonce::Sha256Hex(made->raw));
  EXPECT_EQ(made->hashed.size(), 64u);
}

class AppleLoginTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    std::string account = service->CreateProviderAccount().body.dump();
    // Installed before the component is created, so that a client is there whenever the component
    // looks for one. The account text is captured by value because the local variable ends with
    // SetUp, while the callback may run later.
    ScriptedApple::Install(&apple, [account](ScriptedApple& client) {
      client.identityToken = account;
    });
    login = engine::GameObject::Create("AppleLogin")->AddComponent<AppleLogin>();
    Settle();
  }
  void TearDown() override {
    // The installation is made through a static call and does not belong to the fixture object, so
    // it has to be undone here or it would outlast the test.
    ScriptedApple::Uninstall();
    ServicesFixture::TearDown();
  }
  AppleLogin::Action Failed() {
    return [this] { ++failed; };
  }
  AppleLogin::Action Succeeded() {
    return [this] {
      ++succeeded;
      // Reads the stored id at the moment of the callback. This lets a test prove that the id was
      // written before success was reported, which a look after Settle could not show.
      keyAtSuccess = engine::Preferences::GetString(AppleLogin::kUserIdKey);
    };
  }
  // Asks the service itself instead of the client's cached user. A missing displayName falls back
  // to JSON null, so a missing and a null name both come out as "(none)".
  std::string ProfileName() {
    backend::Reply user = service->CurrentUser(firebase->app->token());
    return user.body.value("displayName", nlohmann::json()).is_string()
               ? user.body["displayName"].get<std::string>()
               : std::string("(none)");
  }

  AppleLogin* login = nullptr;
  ScriptedApple* apple = nullptr;
  int failed = 0, succeeded = 0;
  std::string keyAtSuccess;
};

TEST_F(AppleLoginTest, TheFirstSignInCopiesTheNameThenALaterQuickOneGoesStraightOn) {
  ASSERT_TRUE(login->hasService());
  login->FourthWithQuick(Failed(), Succeeded());
  Settle(4);
  // The quick attempt failed, the sheet followed with the same hashed nonce.
  ASSERT_EQ(apple->asked, (std::vector<std::string>{"quick", "sheet"}));
  EXPECT_EQ(apple->hashedNonces[0], apple->hashedNonces[1]);
  EXPECT_EQ(apple->hashedNonces[0].size(), 64u);
  EXPECT_EQ(apple->sheetOptions, std::vector<int>{3});
  // A success through the sheet is reported by the callback alone and leaves this flag false. The
  // quick success further down is the one that sets it.
  EXPECT_FALSE(login->IsLoginSuccess);
  EXPECT_EQ(failed, 0);
  ASSERT_EQ(succeeded, 1);
  std::string uid = firebase->GetUserId();
  ASSERT_FALSE(uid.empty());
  EXPECT_EQ(ProfileName(), "Ann Lee");
  EXPECT_EQ(firebase->auth->currentUser()->displayName, "Ann Lee");
  EXPECT_EQ(keyAtSuccess, "apple-7");

  // The next time the quick sign-in answers, with no name: the same user,
  // the name kept, success at once.
  apple->quick = ScriptedApple::Answer::Credential;
  // Emptied so that the next check sees the second sign-in's requests alone. The counters are not
  // reset, which is why succeeded is 2 afterwards.
  apple->asked.clear();
  login->FourthWithQuick(Failed(), Succeeded());
  Settle(3);
  EXPECT_EQ(apple->asked, std::vector<std::string>{"quick"});
  EXPECT_TRUE(login->IsLoginSuccess);
  EXPECT_EQ(succeeded, 2);
  EXPECT_EQ(firebase->GetUserId(), uid);
  EXPECT_EQ(ProfileName(), "Ann Lee");
}

// The first event is logged while nobody is signed in, so it has to be held back. Both rows are
// then found under the new user's id, and ordering by row id shows the order in which they were
// stored.
TEST_F(AppleLoginTest, EventsFromBeforeTheSignInAreSentInOrderAfterIt) {
  firebase->LogMenuEvent("before");
  login->FourthWithQuick(Failed(), Succeeded());
  Settle(4);
  ASSERT_EQ(succeeded, 1);
  firebase->LogMenuEvent("after");
  Settle(2);
  std::vector<backend::SqlRow> rows;
  service->storage().Read([&](backend::SqlTransaction& tx) {
    rows = tx.Query("SELECT params FROM analytics_events WHERE uid = ? ORDER BY id",
                    {firebase->GetUserId()});
  });
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NE(rows[0][0].text().find("before"), std::string::npos);
  EXPECT_NE(rows[1][0].text().find("after"), std::string::npos);
}

// The id is remembered only for a credential the back end took: a
// remembered id must stand for a signed-in user at the next start.
TEST_F(AppleLoginTest, ARefusedBackEndSignInRemembersNothing) {
  // Apple still hands out its credential here. It is the exchange at the back end that is refused,
  // so success on Apple's side alone must not store the id.
  apple->identityToken = R"({"playerId": "gnobody", "credential": "wrong"})";
  login->FourthWithQuick(Failed(), Succeeded());
  Settle(4);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(succeeded, 0);
  EXPECT_FALSE(engine::Preferences::HasKey(AppleLogin::kUserIdKey));
  EXPECT_EQ(firebase->GetUserId(), "");
}

TEST_F(AppleLoginTest, ARefusedProfileUpdateFailsTheSignIn) {
  // The line break makes the back end refuse the profile update. That refusal counts against the
  // whole sign-in: the failure callback runs once and the success callback not at all.
  apple->fullName = "Ann\nLee";
  login->FourthWithQuick(Failed(), Succeeded());
  Settle(4);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(succeeded, 0);
  EXPECT_EQ(ProfileName(), "(none)");
}

TEST_F(AppleLoginTest, AnAppleErrorOnTheSheetFailsOnceAndAnotherKindDoesNothing) {
  struct Case {
    ScriptedApple::Answer sheet;
    int failed;
  };
  // An error runs the failure callback once. A credential of another kind runs neither callback,
  // so a caller cannot count on hearing back in that case.
  for (Case c : {Case{ScriptedApple::Answer::Error, 1}, Case{ScriptedApple::Answer::OtherKind, 0}}) {
    failed = succeeded = 0;
    apple->sheet = c.sheet;
    login->FourthWithQuick(Failed(), Succeeded());
    Settle(4);
    EXPECT_EQ(failed, c.failed);
    EXPECT_EQ(succeeded, 0);
    EXPECT_FALSE(engine::Preferences::HasKey(AppleLogin::kUserIdKey));
  }
}

// The two sheet-only sign-ins: Second remembers the id, the other does
// not; Apple's refusals run no callback.
TEST_F(AppleLoginTest, TheSheetOnlySignInsDifferInWhatTheyRememberAndLog) {
  login->OnClickSignInWithApple(Failed(), Succeeded());
  Settle(4);
  EXPECT_EQ(succeeded, 1);
  EXPECT_FALSE(engine::Preferences::HasKey(AppleLogin::kUserIdKey));
  EXPECT_EQ(ProfileName(), "Ann Lee");

  login->Second(Failed(), Succeeded());
  Settle(4);
  EXPECT_EQ(succeeded, 2);
  EXPECT_EQ(keyAtSuccess, "apple-7");
  EXPECT_EQ(apple->asked, (std::vector<std::string>{"sheet", "sheet"}));

  apple->sheet = ScriptedApple::Answer::Error;
  login->Second(Failed(), Succeeded());
  login->OnClickSignInWithApple(Failed(), Succeeded());
  Settle(3);
  EXPECT_TRUE(harness.LogContains("로그인 실패 : 1001"));
  apple->sheet = ScriptedApple::Answer::OtherKind;
  login->OnClickSignInWithApple(Failed(), Succeeded());
  Settle(3);
  EXPECT_TRUE(harness.LogContains("로그인 실패 ㅠ"));
  // The counters run through the whole test: 2 is left from the two good sign-ins, and the three
  // refused ones add nothing. Their only trace is in the log, with a different text for an error
  // and for another kind of credential.
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(succeeded, 2);
}

// The code-gathering flow: quick first, the sheet only when quick gave
// nothing, and never a back-end sign-in.
TEST_F(AppleLoginTest, TheCodeGatheringFlowKeepsTheCodesAndSignsNobodyIn) {
  using Answer = ScriptedApple::Answer;
  struct Case {
    const char* name;
    Answer quick;
    Answer sheet;
    std::vector<std::string> asked;
    bool success;
  };
  const Case cases[] = {
      {"quick", Answer::Credential, Answer::Error, {"quick"}, true},
      {"sheet", Answer::Error, Answer::Credential, {"quick", "sheet"}, true},
      {"other kind, then sheet", Answer::OtherKind, Answer::Credential, {"quick", "sheet"}, true},
      {"nothing", Answer::Error, Answer::Error, {"quick", "sheet"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    apple->asked.clear();
    apple->quick = c.quick;
    apple->sheet = c.sheet;
    login->AuthCode.clear();
    login->IdToken.clear();
    // Preset to the opposite of the expected result, so the check below passes only if the flow
    // itself writes the flag.
    login->IsLoginSuccess = !c.success;
    login->Third(Failed(), Succeeded());
    // The flag is lowered inside the call, before any step. From the second case on it is still
    // true from the case before, and a caller polling it would otherwise take the old result for
    // the new one.
    EXPECT_FALSE(login->IsLoginDone);
    Settle(5);
    EXPECT_TRUE(login->IsLoginDone);
    EXPECT_EQ(login->IsLoginSuccess, c.success);
    EXPECT_EQ(apple->asked, c.asked);
    EXPECT_EQ(login->AuthCode, c.success ? "code" : "");
    EXPECT_EQ(login->IdToken, c.success ? apple->identityToken : "");
  }
  EXPECT_EQ(firebase->GetUserId(), "");
  // This flow reports through its fields. Neither callback runs, whether codes were gathered or
  // not.
  EXPECT_EQ(failed + succeeded, 0);
}

TEST_F(AppleLoginTest, TheQuickLoginAndCloseHooksAskNothing) {
  login->TryQuickLogin(Failed(), Succeeded());
  login->OnClose();
  Settle(2);
  EXPECT_TRUE(apple->asked.empty());
  EXPECT_EQ(failed + succeeded, 0);
}

TEST_F(AppleLoginTest, ARevokedIdIsForgottenAfterTheFailureRuns) {
  engine::Preferences::SetString(AppleLogin::kUserIdKey, "apple-7");
  apple->state = IAppleAuthService::CredentialState::Revoked;
  bool keptDuringFailure = false;
  // Success comes before failure here, the reverse of the sign-in calls, so swapping the two would
  // still compile. The failure callback sees the id still stored; it is removed only after the
  // callback returns.
  login->CheckCredentialStatusForUserId(
      "apple-7", Succeeded(),
      [&] { keptDuringFailure = engine::Preferences::HasKey(AppleLogin::kUserIdKey); });
  Settle();
  EXPECT_TRUE(keptDuringFailure);
  EXPECT_FALSE(engine::Preferences::HasKey(AppleLogin::kUserIdKey));
  apple->state = IAppleAuthService::CredentialState::Authorized;
  login->CheckCredentialStatusForUserId("apple-7", Succeeded(), nullptr);
  Settle();
  EXPECT_EQ(succeeded, 1);
}

TEST(AppleLoginOffTest, WithoutAnAppleClientEveryRequestFailsAtOnce) {
  Harness harness;
  AppleLogin* login = nullptr;
  harness.BuildScene("Intro_v1", [&](engine::Scene&) {
    login = engine::GameObject::Create("AppleLogin")->AddComponent<AppleLogin>();
  });
  harness.Step(2);
  EXPECT_FALSE(login->hasService());
  int failed = 0;
  login->FourthWithQuick([&] { ++failed; }, nullptr);
  login->Second([&] { ++failed; }, nullptr);
  login->OnClickSignInWithApple([&] { ++failed; }, nullptr);
  login->CheckCredentialStatusForUserId("x", nullptr, [&] { ++failed; });
  // No step has run since the calls, so all four failures were reported before the calls returned.
  EXPECT_EQ(failed, 4);
  // Null callbacks are accepted. With no client the flow still has to end, done but not
  // successful, or a caller waiting on IsLoginDone would wait forever.
  login->Third(nullptr, nullptr);
  harness.Step();
  EXPECT_TRUE(login->IsLoginDone);
  EXPECT_FALSE(login->IsLoginSuccess);
}

}  // namespace
}  // namespace test
