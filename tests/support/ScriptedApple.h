#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/IAppleAuthService.h"

namespace test {

// An Apple sign-in client that answers from Update, as the platform's does,
// as the test scripts it. Its identity token is what the local back end's
// provider takes (a provider account), so a sign-in can go through.
class ScriptedApple : public IAppleAuthService {
 public:
  enum class Answer { Credential, OtherKind, Error };

  // Installs a factory for AppleLogin that makes a client and points
  // *made at it; removed again by Uninstall (or an engine reset's test).
  static void Install(ScriptedApple** made, std::function<void(ScriptedApple&)> setUp = nullptr);
  static void Uninstall();

  Answer quick = Answer::Error;
  Answer sheet = Answer::Credential;
  std::string userId = "apple-7";
  std::string identityToken;
  std::string authorizationCode = "code";
  // Given by the sheet only, as Apple gives it at the first authorisation.
  std::optional<std::string> fullName = "Ann Lee";
  CredentialState state = CredentialState::Authorized;
  bool stateFails = false;

  // What was asked, in order: "quick", "sheet", "state".
  std::vector<std::string> asked;
  std::vector<std::string> hashedNonces;
  std::vector<int> sheetOptions;

  void QuickLogin(const std::string& hashedNonce, OnCredential onCredential,
                  OnError onError) override;
  void LoginWithAppleId(int options, const std::string& hashedNonce, OnCredential onCredential,
                        OnError onError) override;
  void GetCredentialState(const std::string& userId, std::function<void(CredentialState)> onState,
                          OnError onError) override;
  void Update() override;

 private:
  void Reply(Answer answer, bool withName, OnCredential onCredential, OnError onError);

  std::deque<std::function<void()>> pending_;
};

}  // namespace test
