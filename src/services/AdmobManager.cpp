/*
 * Keeps one shared manager for rewarded videos and forwards requests to the player component on
 * its object. EnsurePlayer creates the manager on first need, and the static Show then works
 * through Instance.
 */
#include "services/AdmobManager.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "services/AdmobRewardBasedVideo.h"

void AdmobManager::Awake() {
  // The first manager stays the shared one; a later duplicate does not replace it.
  if (!Instance) Instance = this;
  _AdmobRewardBasedVideo = gameObject()->GetComponent<AdmobRewardBasedVideo>();
  if (!_AdmobRewardBasedVideo)
    _AdmobRewardBasedVideo = gameObject()->AddComponent<AdmobRewardBasedVideo>();
}

void AdmobManager::Start() {
  engine::Log::Info("Rewarded video: service ready");
}

void AdmobManager::OnDestroy() {
  // Destroying a duplicate must not clear the pointer to the manager in use.
  if (Instance == this) Instance = nullptr;
}

AdmobManager* AdmobManager::EnsurePlayer() {
  if (Instance) return Instance;
  engine::GameObject* ads = engine::GameObject::Create("AdmobManager");
  engine::GameObject::DontDestroyOnLoad(ads);
  return ads->AddComponent<AdmobManager>();
}

void AdmobManager::Show(E_Ad eRewadType, Action OnAdLoaded, Action OnAdFailedToLoad,
                        Action OnAdOpening, Action OnAdStarted, Action OnAdRewarded,
                        Action OnAdClosed, Action OnAdLeavingApplication) {
  int placement = static_cast<int>(eRewadType);
  // A placement outside the range returns silently: no callback runs, not even the failure one.
  if (placement < 0 || placement > static_cast<int>(E_Ad::dia1)) return;
  if (!Instance || !Instance->_AdmobRewardBasedVideo) {
    engine::Log::Warning("Rewarded video: no video player in the scene");
    // The failure callback is optional, so it is tested before the call.
    if (OnAdFailedToLoad) OnAdFailedToLoad();
    return;
  }
  Instance->_AdmobRewardBasedVideo->Show(
      Instance->_dicRewardTypeId[eRewadType], std::move(OnAdLoaded), std::move(OnAdFailedToLoad),
      std::move(OnAdOpening), std::move(OnAdStarted), std::move(OnAdRewarded),
      std::move(OnAdClosed), std::move(OnAdLeavingApplication));
}
