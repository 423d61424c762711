// The profile's tier tab enters the tier battle through the battle's own door: past the top
// tier the door refuses with a toast, the profile stays open and the scene stays.

#include <gtest/gtest.h>

#include "app/InputManager.h"
#include "core/DateTime.h"
#include "data/TableSetCache.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "frame/PopupManager.h"
#include "player/TierPromotion.h"
#include "player/TierReward.h"
#include "player/UserInfoManager.h"
#include "screens/ScreenCatalog.h"
#include "screens/growth/Popup_UserProfile.h"
#include "support/Harness.h"
#include "ui/ScreenHost.h"
#include "ui/UiArt.h"

namespace {

class ProfileTierDoorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Files::SetResourcesPath(KINGDOMS_SOURCE_ASSETS);
    Tabrel::QX::TableSetCache::Clear();
    ScreenCatalog::RegisterAll();
    UiArt::Install();
    engine::SceneManager::Register("Stage_v1", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Stage_v1");
    harness.Step(1);
    std::string error;
    ASSERT_TRUE(ScreenHost::Start(true, error)) << error;
    // The stage lets popups open once its start-up ends.
    ScreenHost::managers()->AddComponent<InputManager>()->isStopEscape = false;
    PopupManager::Create();
    harness.Step(2);
  }
  void TearDown() override { Tabrel::QX::TableSetCache::Clear(); }

  static Popup_UserProfile* ShownProfile() {
    for (Popup_UserProfile* popup : engine::FindObjectsOfType<Popup_UserProfile>())
      if (popup->gameObject()->activeInHierarchy()) return popup;
    return nullptr;
  }

  test::Harness harness;
};

TEST_F(ProfileTierDoorTest, PastTheTopTierTheDoorRefusesAndTheProfileStaysOpen) {
  UserInfo::User* user = UserInfoManager::user();
  ASSERT_NE(user, nullptr);
  // A tier with no next battle row, its daily reward already taken today.
  user->userTier = 100000;
  ASSERT_FALSE(TierPromotion::CanChallenge(*user));
  user->lastRewardedTierLevel = user->userTier;
  user->lastRewardedTierDate = DateTime::UtcNow();
  ASSERT_TRUE(TierReward::CanEnterTierBattle(DateTime::UtcNow()));
  PopupManager::Instance()->OpenPopup(E_Popup::profile);
  harness.Step(2);
  Popup_UserProfile* profile = ShownProfile();
  ASSERT_NE(profile, nullptr);
  profile->OnClickTab(1);
  profile->OnClickTierBattleBtn();
  harness.Step(30);
  EXPECT_EQ(ShownProfile(), profile);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Stage_v1");
}

}  // namespace
