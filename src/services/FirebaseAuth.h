#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "services/BackendConnection.h"
#include "services/FirebaseUser.h"

// The authentication service of the back-end client: anonymous,
// games-service and Apple sign-in, linking a guest to a games-service
// account, the profile's display name, and sign-out. The session (user and token) is kept on the device in
// "backend-session.json" of the data folder, so a player stays signed in
// between runs until signing out; a session issued by another back end is
// not used. Completions run on the main thread.
class FirebaseAuth {
 public:
  // Why a call failed; empty on success.
  using Done = std::function<void(const std::string& error)>;

  explicit FirebaseAuth(std::shared_ptr<BackendConnection> connection);

  // The user signed in now, or none.
  const std::optional<FirebaseUser>& currentUser() const { return currentUser_; }

  void SignInAnonymously(Done done);
  // identityToken: the games service's token of its local player (JSON
  // {"playerId", "credential"}).
  void SignInWithGamesService(const std::string& identityToken, Done done);
  // Binds the games-service account to the signed-in guest, who keeps the
  // user id and every record.
  void LinkWithGamesService(const std::string& identityToken, Done done);
  // The local back end's provider stands in for Apple's, so the identity
  // token is a provider account as for the games service; the code and the
  // nonce are for a real Apple provider, which checks the token's nonce.
  void SignInWithApple(const std::string& identityToken, const std::string& authorizationCode,
                       const std::string& rawNonce, Done done);
  // Sets the signed-in user's display name on the back end; the current
  // user has it once the back end has accepted it.
  void UpdateProfile(const std::string& displayName, Done done);
  // Ends the session on the device at once and tells the back end.
  void SignOut();
  // Ends the session on the device only (the account is gone).
  void Forget();

  static std::filesystem::path SessionPath();

 private:
  void SignIn(BackendRequest request, Done done);
  void SignInWithProviderToken(const std::string& identityToken, Done done);
  void Adopt(const std::string& userId, const std::string& token, bool isAnonymous);
  void Restore();
  void Store();

  std::shared_ptr<BackendConnection> connection_;
  std::optional<FirebaseUser> currentUser_;
};
