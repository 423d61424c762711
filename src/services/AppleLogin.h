#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "services/IAppleAuthService.h"

// Apple sign-in of the start-up scene, offered on Apple devices only: asks
// the platform's Apple client for a credential (silently when the player
// signed in before, else through the system sheet) and signs in to the back
// end with it, remembering the Apple user id under "AppleUserIdKey". On
// other devices there is no Apple client and every request fails at once.
// The local back end has no Apple provider, so the back-end step fails too.
class AppleLogin : public engine::Component {
 public:
  using Action = std::function<void()>;
  using ServiceFactory = std::function<std::unique_ptr<IAppleAuthService>()>;

  static constexpr const char* kUserIdKey = "AppleUserIdKey";

  bool IsLoginSuccess = false;
  bool IsLoginDone = false;
  std::string AuthCode;
  std::string IdToken;

  // Makes the Apple client. The platform layer of Apple devices installs
  // it; the desktop game has none, so there the client never exists.
  static void SetServiceFactory(ServiceFactory factory);

  void FourthWithQuick(Action onFailed, Action onSuccess);
  void CheckCredentialStatusForUserId(const std::string& appleUserId, Action onSuccess,
                                      Action onFailed);
  bool hasService() const { return service_ != nullptr; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void SignInToBackEnd(const IAppleAuthService::Credential& credential, const std::string& rawNonce,
                       Action onFailed, Action onSuccess);

  std::unique_ptr<IAppleAuthService> service_;
};
