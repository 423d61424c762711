#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "services/LocalGamesService.h"

// Signs the player in to the games service and hands over to the back
// end's games-service sign-in: a fresh sign-in, or linking the signed-in
// guest to the games account. The games service here is the back end's
// local provider (LocalGamesService).
class GpgsManager : public Singleton<GpgsManager> {
 public:
  using Action = std::function<void()>;

  // Readies the games-service client; run when the component starts.
  void Init();
  // Authenticates the local player, then signs in to the back end with the
  // games account (isAnonymous false) or links it to the signed-in guest
  // (true). Every failure, the games service's own included, runs onFailed.
  void Login(Action onFailed, Action onSuccess, bool isAnonymous);
  // The local player's identity token; empty until authenticated.
  std::string GetIdToken() const;

 protected:
  void Start() override;

 private:
  LocalGamesService* Service();

  std::unique_ptr<LocalGamesService> service_;
  bool activated_ = false;
};
