// Apple sign-in: the nonce and its hash, and the flows on a scripted Apple
// client (the desktop game has none).

#include <gtest/gtest.h>

#include <deque>

#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "services/AppleLogin.h"
#include "services/AppleNonce.h"
#include "services/FirebaseManager.h"
#include "services/InProcessTransport.h"
#include "support/Harness.h"

namespace test {
namespace {

TEST(AppleNonceTest, ARawNonceIs32LettersOfTheAlphabet) {
  std::string alphabet = AppleNonce::kAlphabet;
  ASSERT_EQ(alphabet.size(), 64u);
  std::string nonce = AppleNonce::GenerateRaw();
  ASSERT_EQ(nonce.size(), 32u);
  for (char c : nonce) EXPECT_NE(alphabet.find(c), std::string::npos) << c;
  EXPECT_NE(AppleNonce::GenerateRaw(), nonce);
}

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
  EXPECT_EQ(AppleNonce::GenerateRaw(4, [](std::uint8_t*, std::size_t) { return false; }), "");
}

TEST(AppleNonceTest, TheHashIsLowerCaseSha256OfTheUtf8Bytes) {
  EXPECT_EQ(AppleNonce::Sha256Hex("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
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
  EXPECT_EQ(made->raw, "0123456789ABCDEF0123456789ABCDEF");
  EXPECT_EQ(made->hashed, AppleNonce::Sha256Hex(made->raw));
  EXPECT_EQ(made->hashed.size(), 64u);
}

// An Apple client that answers from Update, as the platform's does.
class ScriptedApple : public IAppleAuthService {
 public:
  std::deque<std::function<void()>> pending;
  bool quickSucceeds = false;
  CredentialState state = CredentialState::Authorized;
  std::vector<std::string> hashedNonces;

  void QuickLogin(const std::string& hashedNonce, OnCredential onCredential,
                  OnError onError) override {
    hashedNonces.push_back(hashedNonce);
    pending.push_back([this, onCredential, onError] {
      if (quickSucceeds)
        onCredential(Credential{true, "apple-7", "token", "code", std::nullopt});
      else
        onError(1001, "no earlier sign-in");
    });
  }
  void LoginWithAppleId(int options, const std::string& hashedNonce, OnCredential onCredential,
                        OnError) override {
    EXPECT_EQ(options, 3);
    hashedNonces.push_back(hashedNonce);
    pending.push_back([onCredential] {
      onCredential(Credential{true, "apple-7", "token", "code", "Ann Lee"});
    });
  }
  void GetCredentialState(const std::string&, std::function<void(CredentialState)> onState,
                          OnError) override {
    pending.push_back([this, onState] { onState(state); });
  }
  void Update() override {
    while (!pending.empty()) {
      auto next = pending.front();
      pending.pop_front();
      next();
    }
  }
};

class AppleLoginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppleLogin::SetServiceFactory([this] {
      auto made = std::make_unique<ScriptedApple>();
      apple = made.get();
      return made;
    });
    FirebaseManager::UseTransport(std::make_shared<InProcessTransport>(
        InProcessTransport::OpenService(harness.dataDir() / "backend.sqlite", nullptr)));
    harness.BuildScene("Intro_v1", [this](engine::Scene&) {
      login = engine::GameObject::Create("AppleLogin")->AddComponent<AppleLogin>();
      engine::GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
    });
    FirebaseManager::Instance()->InitFirebase();
    harness.Step();
  }
  void TearDown() override { AppleLogin::SetServiceFactory(nullptr); }

  Harness harness;
  AppleLogin* login = nullptr;
  ScriptedApple* apple = nullptr;
  int failed = 0, succeeded = 0;
};

TEST_F(AppleLoginTest, TheFirstSignInGoesThroughTheSheetAndRemembersTheId) {
  ASSERT_TRUE(login->hasService());
  login->FourthWithQuick([&] { ++failed; }, [&] { ++succeeded; });
  harness.Step(3);
  // The quick attempt failed, the sheet followed with the same hashed nonce.
  ASSERT_EQ(apple->hashedNonces.size(), 2u);
  EXPECT_EQ(apple->hashedNonces[0], apple->hashedNonces[1]);
  EXPECT_EQ(apple->hashedNonces[0].size(), 64u);
  EXPECT_FALSE(login->IsLoginSuccess);
  EXPECT_EQ(engine::Preferences::GetString(AppleLogin::kUserIdKey), "apple-7");
  // The local back end has no Apple provider: the caller hears it failed.
  EXPECT_EQ(failed, 1);
  EXPECT_TRUE(harness.LogContains("the back end has no Apple sign-in"));
  EXPECT_EQ(succeeded, 0);
}

TEST_F(AppleLoginTest, ARevokedIdIsForgottenAfterTheFailureRuns) {
  engine::Preferences::SetString(AppleLogin::kUserIdKey, "apple-7");
  apple->state = IAppleAuthService::CredentialState::Revoked;
  bool keptDuringFailure = false;
  login->CheckCredentialStatusForUserId(
      "apple-7", [&] { ++succeeded; },
      [&] { keptDuringFailure = engine::Preferences::HasKey(AppleLogin::kUserIdKey); });
  harness.Step();
  EXPECT_TRUE(keptDuringFailure);
  EXPECT_FALSE(engine::Preferences::HasKey(AppleLogin::kUserIdKey));
  apple->state = IAppleAuthService::CredentialState::Authorized;
  login->CheckCredentialStatusForUserId(
      "apple-7", [&] { ++succeeded; }, nullptr);
  harness.Step();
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
  login->CheckCredentialStatusForUserId("x", nullptr, [&] { ++failed; });
  EXPECT_EQ(failed, 2);
}

}  // namespace
}  // namespace test
