#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "services/IAppleAuthService.h"

// Apple sign-in of the start-up scene, offered on Apple devices only: asks
// the platform's Apple client for a credential (silently when the player
// signed in before, else through the system sheet), signs in to the back end
// with it, copies the full name Apple gives at the first authorisation into
// the back-end profile, and only then remembers the Apple user id under
// "AppleUserIdKey" for the next start. On other devices there is no Apple
// client and every request fails at once.
class AppleLogin : public engine::Component {
 public:
  using Action = std::function<void()>;
  using ServiceFactory = std::function<std::unique_ptr<IAppleAuthService>()>;

  static constexpr const char* kUserIdKey = "AppleUserIdKey";
  // Ask for the full name (1) and the e-mail address (2).
  static constexpr int kFullNameAndEmail = 3;

  bool IsLoginSuccess = false;
  bool IsLoginDone = false;
  std::string AuthCode;
  std::string IdToken;

  // Makes the Apple client. The platform layer of Apple devices installs
  // it; the desktop game has none, so there the client never exists.
  static void SetServiceFactory(ServiceFactory factory);

  // Quick sign-in, else the sheet; then the back end. The start-up scene's.
  void FourthWithQuick(Action onFailed, Action onSuccess);
  void CheckCredentialStatusForUserId(const std::string& appleUserId, Action onSuccess,
                                      Action onFailed);
  // The sheet, then the back end, remembering the id. An Apple error runs
  // no callback.
  void Second(Action onFailed, Action onSuccess);
  // The sheet, then the back end, without remembering the id. An Apple
  // error only logs.
  void OnClickSignInWithApple(Action onFailed, Action onSuccess);
  // Gathers the authorisation code and identity token (LoginProcess) and
  // never signs in to the back end; the callbacks are not used.
  void Third(Action onFailed, Action onSuccess);
  engine::Routine LoginProcess();
  // Kept for the sign-in panel's wiring; they do nothing.
  void TryQuickLogin(Action onFailed, Action onSuccess);
  void OnClose();

  bool hasService() const { return service_ != nullptr; }

 protected:
  void Start() override;
  void Update() override;

 private:
  // A request that cannot even start (no client, no nonce) fails at once.
  bool CanAsk(const Action& onFailed);
  // The raw nonce of a new request, or empty (onFailed run, the reason logged) when the
  // device cannot ask or no nonce could be made; hashed receives the nonce to send.
  std::string NonceForRequest(const Action& onFailed, std::string& hashed);
  // Takes the gathered codes from a credential; false when they are missing.
  bool KeepCodes(const IAppleAuthService::Credential& credential);
  static void SignInToBackEnd(const IAppleAuthService::Credential& credential,
                              const std::string& rawNonce, bool remember, Action onFailed,
                              Action onSuccess);
  static void CopyFullName(const std::string& fullName, Action onFailed, Action onSuccess);

  std::unique_ptr<IAppleAuthService> service_;
};
