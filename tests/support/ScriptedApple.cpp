/*
 * Plays the sign-in service from a script: a request is noted in asked at once, and its answer is
 * queued as a closure that Update runs later. The kind of answer (quick, sheet) is fixed when the
 * request is made. The ids, tokens, name and credential state are read when Update runs, so a test
 * can still change them in between.
 */
#include "support/ScriptedApple.h"

#include <utility>

#include "services/AppleLogin.h"

namespace test {

void ScriptedApple::Install(ScriptedApple** made, std::function<void(ScriptedApple&)> setUp) {
  AppleLogin::SetServiceFactory([made, setUp] {
    auto client = std::make_unique<ScriptedApple>();
    if (setUp) setUp(*client);
    // This pointer does not own the client: it is good only while the receiver of the returned
    // client keeps it, and the variable behind made must still exist when the factory runs.
    if (made) *made = client.get();
    return client;
  });
}

void ScriptedApple::Uninstall() {
  AppleLogin::SetServiceFactory(nullptr);
}

void ScriptedApple::Reply(Answer answer, bool withName, OnCredential onCredential,
                            OnError onError) {
  pending_.push_back([this, answer, withName, onCredential, onError] {
    if (answer == Answer::Error) {
      onError(1001, "the player closed the sheet");
      return;
    }
    Credential credential;
    // OtherKind also arrives through onCredential with the same ids filled in; only this flag
    // tells it apart.
    credential.isAppleId = answer == Answer::Credential;
    credential.userId = userId;
    credential.identityToken = identityToken;
    credential.authorizationCode = authorizationCode;
    if (withName) credential.fullName = fullName;
    onCredential(credential);
  });
}

void ScriptedApple::QuickLogin(const std::string& hashedNonce, OnCredential onCredential,
                               OnError onError) {
  asked.push_back("quick");
  hashedNonces.push_back(hashedNonce);
  Reply(quick, false, std::move(onCredential), std::move(onError));
}

void ScriptedApple::LoginWithAppleId(int options, const std::string& hashedNonce,
                                     OnCredential onCredential, OnError onError) {
  asked.push_back("sheet");
  hashedNonces.push_back(hashedNonce);
  sheetOptions.push_back(options);
  Reply(sheet, true, std::move(onCredential), std::move(onError));
}

void ScriptedApple::GetCredentialState(const std::string&,
                                       std::function<void(CredentialState)> onState,
                                       OnError onError) {
  asked.push_back("state");
  pending_.push_back([this, onState, onError] {
    if (stateFails)
      onError(1000, "no answer");
    else
      onState(state);
  });
}

void ScriptedApple::Update() {
  while (!pending_.empty()) {
    // Taken off the queue before it runs, so a callback may make a new request, which this same
    // loop then answers.
    std::function<void()> next = std::move(pending_.front());
    pending_.pop_front();
    next();
  }
}

}  // namespace test
