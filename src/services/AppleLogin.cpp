#include "services/AppleLogin.h"

#include <optional>
#include <utility>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "services/AppleNonce.h"
#include "services/FirebaseManager.h"

namespace {

AppleLogin::ServiceFactory& Factory() {
  static AppleLogin::ServiceFactory factory;
  return factory;
}

}  // namespace

void AppleLogin::SetServiceFactory(ServiceFactory factory) {
  Factory() = std::move(factory);
}

void AppleLogin::Start() {
  if (Factory()) service_ = Factory()();
}

void AppleLogin::Update() {
  if (service_) service_->Update();
}

void AppleLogin::FourthWithQuick(Action onFailed, Action onSuccess) {
  if (!service_) {
    engine::Log::Error("Apple sign-in is not available on this device");
    if (onFailed) onFailed();
    return;
  }
  std::optional<AppleNonce::Pair> nonce = AppleNonce::Make();
  if (!nonce) {
    engine::Log::Error("Apple sign-in: no nonce could be made");
    if (onFailed) onFailed();
    return;
  }
  const std::string rawNonce = nonce->raw;
  const std::string hashedNonce = nonce->hashed;
  auto full = [this, rawNonce, hashedNonce, onFailed, onSuccess] {
    service_->LoginWithAppleId(
        3, hashedNonce,
        [this, rawNonce, onFailed, onSuccess](const IAppleAuthService::Credential& credential) {
          if (!credential.isAppleId) return;
          engine::Preferences::SetString(kUserIdKey, credential.userId);
          SignInToBackEnd(credential, rawNonce, onFailed, onSuccess);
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
        IsLoginSuccess = true;
        engine::Preferences::SetString(kUserIdKey, credential.userId);
        SignInToBackEnd(credential, rawNonce, onFailed, onSuccess);
      },
      [this, full](int, const std::string&) {
        IsLoginSuccess = false;
        full();
      });
}

void AppleLogin::CheckCredentialStatusForUserId(const std::string& appleUserId, Action onSuccess,
                                                Action onFailed) {
  auto forget = [onFailed] {
    if (onFailed) onFailed();
    engine::Preferences::DeleteKey(kUserIdKey);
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
        forget();
      });
}

void AppleLogin::SignInToBackEnd(const IAppleAuthService::Credential& credential,
                                 const std::string& rawNonce, Action onFailed, Action onSuccess) {
  FirebaseManager* firebase = FirebaseManager::Exists() ? FirebaseManager::Instance() : nullptr;
  if (!firebase || !firebase->auth) {
    engine::Log::Error("Apple sign-in: the back end is not set up");
    if (onFailed) onFailed();
    return;
  }
  firebase->auth->SignInWithApple(credential.identityToken, credential.authorizationCode, rawNonce,
                                  [onFailed, onSuccess](const std::string& error) {
                                    if (!error.empty()) {
                                      engine::Log::Error("Apple sign-in: " + error);
                                      if (onFailed) onFailed();
                                      return;
                                    }
                                    if (onSuccess) onSuccess();
                                  });
}
