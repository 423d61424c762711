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
#include "support/ScreenWorld.h"
#include "ui/ScreenHost.h"
#include "ui/UiArt.h"

namespace {

class ProfileTierDoorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(test::ScreenWorld::StartStage(harness, error)) << error;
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
