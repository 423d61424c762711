/*
 * Obtains a credential from the Apple client and turns it into a back-end sign-in. A request takes
 * a nonce pair from NonceForRequest, gives Apple the hash and carries the raw nonce in its
 * callback to SignInToBackEnd, which goes on to CopyFullName when Apple gave a name. LoginProcess
 * stands apart: it only keeps the codes in AuthCode and IdToken and reports through IsLoginDone
 * and IsLoginSuccess. The client is made in Start, so the factory has to be installed before that.
 */
#include "services/AppleLogin.h"

#include <optional>
#include <utility>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "services/AppleNonce.h"
#include "services/FirebaseManager.h"

namespace {

// A local static is built on first use, so a factory can be installed even while other static
// objects are still being set up.
AppleLogin::ServiceFactory& Factory() {
  static AppleLogin::ServiceFactory factory;
  return factory;
}

// Instance is asked for only when a manager exists; null tells the caller that there is no back
// end to sign in to.
FirebaseAuth* BackEndAuth() {
  FirebaseManager* firebase = FirebaseManager::Exists() ? FirebaseManager::Instance() : nullptr;
  return firebase ? firebase->auth.get() : nullptr;
}

}  // namespace

void AppleLogin::SetServiceFactory(ServiceFactory factory) {
  Factory() = std::move(factory);
}

void AppleLogin::Start() {
  // Without a factory service_ stays null, which CanAsk, LoginProcess and
  // CheckCredentialStatusForUserId each test before they use it.
  if (Factory()) service_ = Factory()();
}

void AppleLogin::Update() {
  if (service_) service_->Update();
}

bool AppleLogin::CanAsk(const Action& onFailed) {
  if (!service_) {
    engine::Log::Error("Apple sign-in is not available on this device");
    if (onFailed) onFailed();
    return false;
  }
  return true;
}

// An empty result means that onFailed has already run, so callers just return; running it again
// would report one failure twice.
std::string AppleLogin::NonceForRequest(const Action& onFailed, std::string& hashed) {
  if (!CanAsk(onFailed)) return {};
  std::optional<AppleNonce::Pair> nonce = AppleNonce::Make();
  if (!nonce || nonce->raw.empty()) {
    engine::Log::Error("Apple sign-in: no nonce could be made");
    if (onFailed) onFailed();
    return {};
  }
  hashed = nonce->hashed;
  return nonce->raw;
}

void AppleLogin::FourthWithQuick(Action onFailed, Action onSuccess) {
  std::string hashedNonce;
  const std::string rawNonce = NonceForRequest(onFailed, hashedNonce);
  if (rawNonce.empty()) return;
  // The sheet request is kept as a closure because two quick outcomes lead to it: an error and a
  // credential of another kind. It copies the nonces and callbacks, since it runs after this
  // method has returned, and it reuses the same nonce pair.
  auto full = [this, rawNonce, hashedNonce, onFailed, onSuccess] {
    service_->LoginWithAppleId(
        kFullNameAndEmail, hashedNonce,
        [rawNonce, onFailed, onSuccess](const IAppleAuthService::Credential& credential) {
          if (!credential.isAppleId) return;
          SignInToBackEnd(credential, rawNonce, true, onFailed, onSuccess);
        },
        [onFailed](int code, const std::string& message) {
          engine::Log::Error("Apple sign-in failed: " + std::to_string(code) + " " + message);
          if (onFailed) onFailed();
        });
  };
  service_->QuickLogin(
      hashedNonce,
      [this, rawNonce, full, onFailed, onSuccess](const IAppleAuthService::Credential& credential) {
        if (!credential.isAppleId) {
          engine::Log::Error("Apple quick sign-in gave a credential of another kind");
          IsLoginSuccess = false;
          full();
          return;
        }
        // True here means only that the quick step gave an Apple credential; the back end has not
        // answered yet.
        IsLoginSuccess = true;
        SignInToBackEnd(credential, rawNonce, true, onFailed, onSuccess);
      },
      [this, full](int, const std::string&) {
        // The quick error is not passed to the caller, because the sheet still follows and
        // onFailed belongs to its outcome.
        IsLoginSuccess = false;
        full();
      });
}

void AppleLogin::Second(Action onFailed, Action onSuccess) {
  std::string hashedNonce;
  const std::string rawNonce = NonceForRequest(onFailed, hashedNonce);
  if (rawNonce.empty()) return;
  service_->LoginWithAppleId(
      kFullNameAndEmail, hashedNonce,
      [rawNonce, onFailed, onSuccess](const IAppleAuthService::Credential& credential) {
        if (!credential.isAppleId) return;
        SignInToBackEnd(credential, rawNonce, true, onFailed, onSuccess);
      },
      [](int code, const std::string& message) {
        engine::Log::Warning("Apple sign-in ended: " + std::to_string(code) + " " + message);
      });
}

void AppleLogin::OnClickSignInWithApple(Action onFailed, Action onSuccess) {
  std::string hashedNonce;
  const std::string rawNonce = NonceForRequest(onFailed, hashedNonce);
  if (rawNonce.empty()) return;
  service_->LoginWithAppleId(
      kFullNameAndEmail, hashedNonce,
      [rawNonce, onFailed, onSuccess](const IAppleAuthService::Credential& credential) {
        if (!credential.isAppleId) {
          engine::Log::Error("로그인 실패 ㅠ");
          return;
        }
        SignInToBackEnd(credential, rawNonce, false, onFailed, onSuccess);
      },
      [](int code, const std::string&) {
        engine::Log::Error("로그인 실패 : " + std::to_string(code));
      });
}

void AppleLogin::Third(Action, Action) {
  StartRoutine(LoginProcess());
}

// Both codes are taken or neither: on false, AuthCode and IdToken keep what they held before.
bool AppleLogin::KeepCodes(const IAppleAuthService::Credential& credential) {
  if (!credential.isAppleId || credential.identityToken.empty() ||
      credential.authorizationCode.empty())
    return false;
  AuthCode = credential.authorizationCode;
  IdToken = credential.identityToken;
  return true;
}

// Each way out sets IsLoginDone last, so code that polls it can then read IsLoginSuccess and the
// codes as final.
engine::Routine AppleLogin::LoginProcess() {
  IsLoginSuccess = false;
  IsLoginDone = false;
  std::optional<AppleNonce::Pair> nonce = service_ ? AppleNonce::Make() : std::nullopt;
  if (!nonce) {
    engine::Log::Error("Apple sign-in: no client or no nonce to gather the codes with");
    IsLoginDone = true;
    co_return;
  }
  // Only the hash is needed: nothing here signs in to the back end.
  const std::string hashedNonce = nonce->hashed;
  // The callbacks write to this flag by reference, so the routine's frame has to live until they
  // have answered; the waits below keep it suspended until then.
  bool answered = false;
  // Held as functions: a lambda kept across a suspension makes the routine's frame a type g++
  // warns about in batched sources.
  IAppleAuthService::OnCredential onCredential = [this, &answered](
                                                     const IAppleAuthService::Credential& credential) {
    IsLoginSuccess = KeepCodes(credential);
    if (!IsLoginSuccess) engine::Log::Error("Apple sign-in: the credential has no codes");
    answered = true;
  };
  IAppleAuthService::OnError onError = [this, &answered](int code, const std::string& message) {
    engine::Log::Warning("Apple sign-in ended: " + std::to_string(code) + " " + message);
    IsLoginSuccess = false;
    answered = true;
  };
  service_->QuickLogin(hashedNonce, onCredential, onError);
  engine::WaitUntil quick([&answered] { return answered; });
  co_await quick;
  if (IsLoginSuccess) {
    IsLoginDone = true;
    co_return;
  }
  // Cleared before the second request: left true from the quick answer, it would end the next wait
  // at once and set IsLoginDone before the sheet had answered.
  answered = false;
  service_->LoginWithAppleId(kFullNameAndEmail, hashedNonce, onCredential, onError);
  engine::WaitUntil full([&answered] { return answered; });
  co_await full;
  IsLoginDone = true;
}

void AppleLogin::TryQuickLogin(Action, Action) {}

void AppleLogin::OnClose() {}

void AppleLogin::CheckCredentialStatusForUserId(const std::string& appleUserId, Action onSuccess,
                                                Action onFailed) {
  // onFailed runs before the key is deleted, so it can still read the stored id. Save follows the
  // deletion so that the next start does not find the id.
  auto forget = [onFailed] {
    if (onFailed) onFailed();
    engine::Preferences::DeleteKey(kUserIdKey);
    engine::Preferences::Save();
  };
  if (!service_) {
    forget();
    return;
  }
  service_->GetCredentialState(
      appleUserId,
      [onSuccess, forget](IAppleAuthService::CredentialState state) {
        switch (state) {
          case IAppleAuthService::CredentialState::Authorized:
            if (onSuccess) onSuccess();
            break;
          case IAppleAuthService::CredentialState::Revoked:
          case IAppleAuthService::CredentialState::NotFound:
            forget();
            break;
          case IAppleAuthService::CredentialState::Transferred:
            break;
        }
      },
      [forget](int code, const std::string& message) {
        engine::Log::Warning("Error while trying to get credential state " + std::to_string(code) +
                             " " + message);
        // A failed query counts like a revoked id: the stored id is dropped and the player has to
        // sign in again.
        forget();
      });
}

// Static, so its callbacks hold copies and do not depend on the component still existing when the
// back end answers.
void AppleLogin::SignInToBackEnd(const IAppleAuthService::Credential& credential,
                                 const std::string& rawNonce, bool remember, Action onFailed,
                                 Action onSuccess) {
  FirebaseAuth* auth = BackEndAuth();
  if (!auth) {
    engine::Log::Error("Apple sign-in: the back end is not set up");
    if (onFailed) onFailed();
    return;
  }
  // Copied out because the credential is only a reference, while the reply may come after it is
  // gone.
  std::string appleUserId = credential.userId;
  std::string fullName = credential.fullName.value_or("");
  auth->SignInWithApple(
      credential.identityToken, credential.authorizationCode, rawNonce,
      [appleUserId, fullName, remember, onFailed, onSuccess](const std::string& error) {
        if (!error.empty()) {
          engine::Log::Error("Apple sign-in: " + error);
          if (onFailed) onFailed();
          return;
        }
        // Remembered only now: at the next start the id stands for a
        // signed-in back-end user.
        if (remember) {
          engine::Preferences::SetString(kUserIdKey, appleUserId);
          engine::Preferences::Save();
        }
        // With no name the sign-in is complete here. Otherwise CopyFullName takes over both
        // callbacks and runs one of them; the id is already stored by then, so a failed profile
        // update runs onFailed with the id kept.
        if (fullName.empty()) {
          if (onSuccess) onSuccess();
          return;
        }
        CopyFullName(fullName, onFailed, onSuccess);
      });
}

void AppleLogin::CopyFullName(const std::string& fullName, Action onFailed, Action onSuccess) {
  // Looked up again rather than passed along, since the manager may have gone while the sign-in
  // was under way.
  FirebaseAuth* auth = BackEndAuth();
  if (!auth) {
    engine::Log::Error("Apple sign-in: the back end is gone before the profile was set");
    if (onFailed) onFailed();
    return;
  }
  auth->UpdateProfile(fullName, [onFailed, onSuccess](const std::string& error) {
    if (!error.empty()) {
      engine::Log::Error("Apple sign-in: the profile was not updated: " + error);
      if (onFailed) onFailed();
      return;
    }
    if (onSuccess) onSuccess();
  });
}
