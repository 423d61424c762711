#pragma once

#include <functional>
#include <optional>
#include <string>

// The platform's Apple sign-in client, which exists on Apple devices only.
// Its results are delivered from Update, on the main thread.
class IAppleAuthService {
 public:
  struct Credential {
    bool isAppleId = true;  // false for other kinds (a password credential)
    std::string userId;
    std::string identityToken;
    std::string authorizationCode;
    std::optional<std::string> fullName;  // only at the first authorisation
  };
  enum class CredentialState { Authorized, Revoked, NotFound, Transferred };
  using OnCredential = std::function<void(const Credential&)>;
  using OnError = std::function<void(int code, const std::string& message)>;

  virtual ~IAppleAuthService() = default;
  // Silent sign-in for a player who signed in before.
  virtual void QuickLogin(const std::string& hashedNonce, OnCredential onCredential,
                          OnError onError) = 0;
  // The system sheet; options 3 asks for the full name and the e-mail.
  virtual void LoginWithAppleId(int options, const std::string& hashedNonce,
                                OnCredential onCredential, OnError onError) = 0;
  virtual void GetCredentialState(const std::string& userId,
                                  std::function<void(CredentialState)> onState,
                                  OnError onError) = 0;
  virtual void Update() = 0;
};
