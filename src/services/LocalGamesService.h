#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "services/BackendConnection.h"

// Stands in for the phone platform's games service: the device's games
// account is an account of the back end's local provider, made on first
// use and kept in "games-service-account.json" of the data folder. Once
// the local player is authenticated, the identity token (the account as
// JSON) is what the back end's games-service sign-in takes.
class LocalGamesService {
 public:
  explicit LocalGamesService(std::shared_ptr<BackendConnection> connection);

  // done(true) once the local player is authenticated; on the main thread.
  void Authenticate(std::function<void(bool authenticated)> done);
  bool isAuthenticated() const { return !identityToken_.empty(); }
  // Empty until authenticated.
  const std::string& identityToken() const { return identityToken_; }

  static std::filesystem::path AccountPath();

 private:
  bool LoadAccount();
  void StoreAccount(const nlohmann::json& account);

  std::shared_ptr<BackendConnection> connection_;
  std::string identityToken_;
};
