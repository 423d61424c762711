/*
 * Signs in in two stages: the local games service authenticates the player first, and then
 * FirebaseManager signs in or links the guest, taking over both callbacks. The service object is
 * made on first use, because it needs the back end's app.
 */
#include "services/GpgsManager.h"

#include <utility>

#include "engine/Log.h"
#include "services/FirebaseManager.h"

void GpgsManager::Start() {
  Init();
}

void GpgsManager::Init() {
  if (activated_) return;
  activated_ = true;
  engine::Log::Info("Games service: client ready (profile, e-mail and games scopes, id token)");
}

LocalGamesService* GpgsManager::Service() {
  // A missing back end is not remembered: null is returned and the next call tries again, while a
  // service once made is kept.
  if (service_) return service_.get();
  FirebaseManager* firebase = FirebaseManager::Exists() ? FirebaseManager::Instance() : nullptr;
  if (!firebase || !firebase->app) return nullptr;
  service_ = std::make_unique<LocalGamesService>(firebase->app);
  return service_.get();
}

void GpgsManager::Login(Action onFailed, Action onSuccess, bool isAnonymous) {
  LocalGamesService* service = Service();
  if (!service) {
    engine::Log::Error("Games service: the back end is not set up");
    if (onFailed) onFailed();
    return;
  }
  service->Authenticate([onFailed, onSuccess, isAnonymous](bool authenticated) {
    if (!authenticated) {
      engine::Log::Error("Games service: authentication failed");
      if (onFailed) onFailed();
      return;
    }
    FirebaseManager* firebase = FirebaseManager::Exists() ? FirebaseManager::Instance() : nullptr;
    if (!firebase) {
      if (onFailed) onFailed();
      return;
    }
    if (isAnonymous)
      firebase->SetGuestToGpgs2("", onFailed, onSuccess);
    else
      firebase->LoginWithGpgs("", onFailed, onSuccess);
  });
}

std::string GpgsManager::GetIdToken() const {
  // Does not create the service, so the token is empty while there is none.
  return service_ ? service_->identityToken() : std::string();
}
