/*
 * Gets the device a games account and turns it into the identity token. Authenticate tries the
 * token in memory, then the account file, and only then asks the back end for a new account.
 * Loading and storing both end by filling identityToken_, and a token that is not empty is what
 * counts as authenticated.
 */
#include "services/LocalGamesService.h"

#include <utility>

#include "core/OutsideJson.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace {

// The contains checks must come first, because reading a missing key with [] on a const object is
// undefined behaviour.
bool IsAccount(const nlohmann::json& account) {
  return account.is_object() && account.contains("playerId") && account["playerId"].is_string() &&
         account.contains("credential") && account["credential"].is_string();
}

}  // namespace

LocalGamesService::LocalGamesService(std::shared_ptr<BackendConnection> connection)
    : connection_(std::move(connection)) {}

std::filesystem::path LocalGamesService::AccountPath() {
  return engine::Files::PersistentDataPath() / "games-service-account.json";
}

void LocalGamesService::Authenticate(std::function<void(bool)> done) {
  if (isAuthenticated() || LoadAccount()) {
    // Posted instead of called, so done runs when the queue is drained and not inside this call.
    if (done) connection_->mainThread().Post([done] { done(true); });
    return;
  }
  BackendRequest request;
  request.op = BackendRequest::Op::CreateProviderAccount;
  connection_->Send(std::move(request), [this, done](const BackendReply& reply) {
    bool made = reply.ok() && IsAccount(reply.body);
    if (made) {
      StoreAccount(reply.body);
    } else {
      engine::Log::Error("Games service: no account could be made: " + reply.Describe());
    }
    if (done) done(made);
  });
}

bool LocalGamesService::LoadAccount() {
  std::optional<std::string> text = engine::Files::ReadText(AccountPath());
  if (!text) return false;
  nlohmann::json stored = OutsideJson::Parse(*text);
  // An account is valid only at the back end that made it. A file saved for another address is
  // ignored, and Authenticate then makes a new account that replaces it.
  if (!IsAccount(stored) ||
      stored.value("backend", std::string()) != connection_->transport().address())
    return false;
  identityToken_ =
      nlohmann::json{{"playerId", stored["playerId"]}, {"credential", stored["credential"]}}.dump();
  return true;
}

void LocalGamesService::StoreAccount(const nlohmann::json& account) {
  nlohmann::json stored = {{"backend", connection_->transport().address()},
                           {"playerId", account["playerId"]},
                           {"credential", account["credential"]}};
  std::string error;
  // A failed write is only logged. The token is still set below, so the player is authenticated
  // for this run, but the next start may need a new account.
  if (!engine::Files::WriteTextAtomic(AccountPath(), stored.dump(), &error))
    engine::Log::Warning("Games service: the account could not be kept: " + error);
  identityToken_ =
      nlohmann::json{{"playerId", account["playerId"]}, {"credential", account["credential"]}}
          .dump();
}
