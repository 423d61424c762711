// The headless player's skill-bar task: it opens the next slot through its lock when the record
// can pay, and taps ready leader buttons when automatic play is off.

#include <gtest/gtest.h>

#include "app/InputManager.h"
#include "autoplay/AutoPlayCounters.h"
#include "autoplay/AutoPlay_SkillSlot.h"
#include "autoplay/AutoPlayer.h"
#include "battle/rules/shared/BattleManager.h"
#include "battle/rules/stage/StageBattle.h"
#include "data/TableSetCache.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Screen.h"
#include "player/CardGrowth.h"
#include "player/UserInfoManager.h"
#include "screens/GameScenes.h"
#include "screens/ScreenCatalog.h"
#include "support/Harness.h"
#include "support/ScreenWorld.h"
#include "support/TaskSteps.h"
#include "ui/ScreenHost.h"
#include "ui/UiArt.h"

namespace {

// SetUp starts the game but not the stage, since each test enters the stage once per round of its
// loop through StartStage.
class AutoPlaySkillSlotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(test::ScreenWorld::StartGame(error)) << error;
    AutoPlayCounters::Clear();
  }
  void TearDown() override { Tabrel::QX::TableSetCache::Clear(); }

  UserInfo::User& user() { return UserInfoManager::Instance()->userInfo()->user; }

  // The stage with its fight running, and the player's hands (its own thinking off).
  AutoPlayer* StartStage() {
    test::ScreenWorld::EnterStage();
    // Waits at most 1200 frames for a running fight. The battle pointer is tested first because it
    // can be null while the stage loads. EXPECT is used because ASSERT cannot return from a
    // function that yields a value.
    EXPECT_TRUE(harness.StepUntil(
        [] { return BattleManager::nowBattle() && BattleManager::nowBattle()->isGaming; },
        60 * 20));
    AutoPlayer* player = engine::GameObject::Create("Hands")->AddComponent<AutoPlayer>();
    player->SetEnabled(false);
    return player;
  }
  void Run(AutoPlayTask& task, AutoPlayer& player, int frames) {
    test::TaskSteps::Run(harness, task, player, frames);
  }

  test::Harness harness;
};

TEST_F(AutoPlaySkillSlotTest, OpensTheNextSlotThroughItsLockWhenItCanPay) {
  // The round without spending comes first and must change nothing. Both rounds set slots and
  // pearls anew, so the second does not build on the first.
  for (bool spending : {false, true}) {
    SCOPED_TRACE(spending ? "spending" : "not spending");
    user().openSlotCount = 5;
    BigInteger price;
    // Five slots are open, so the next one is the sixth and its price is the one asked for.
    ASSERT_TRUE(CardGrowth::SlotOpenPrice(6, price));
    // Twice the price is given, so exactly one price left over shows a single payment.
    user().pearlCount = price + price;
    AutoPlayer* player = StartStage();
    // With automatic play on, the task leaves the leader buttons alone and the lock is all it has
    // to press.
    BattleManager::nowBattle()->SetAutoBattle(true);
    player->SetSpending(spending);
    AutoPlay_SkillSlot task;
    Run(task, *player, 60 * 3);
    EXPECT_EQ(user().openSlotCount, spending ? 6 : 5);
    EXPECT_EQ(user().pearlCount, spending ? price : price + price);
    EXPECT_EQ(AutoPlayCounters::Get("bought", "skillSlot"), spending ? 1 : 0);
    // One slot a visit: the task rests before the next.
    Run(task, *player, 60 * 3);
    // The same task object runs again, because its rest is remembered there. A new one would start
    // without it.
    EXPECT_EQ(user().openSlotCount, spending ? 6 : 5);
  }
}

TEST_F(AutoPlaySkillSlotTest, TapsReadyLeaderButtonsOnlyWithAutomaticPlayOff) {
  for (bool automatic : {true, false}) {
    SCOPED_TRACE(automatic ? "automatic" : "by hand");
    AutoPlayer* player = StartStage();
    BattleManager* battle = BattleManager::nowBattle();
    battle->SetAutoBattle(automatic);
    // Buying is switched off so that the task's presses go to the leader buttons and not to a
    // lock.
    player->SetSpending(false);
    // Cleared in every round, so taps counted in one round cannot be taken for those of the other.
    AutoPlayCounters::Clear();
    // Read before the task runs, as skills may have been used since the fight began.
    const int before = battle->report.leaderSkills;
    AutoPlay_SkillSlot task;
    Run(task, *player, 60 * 2);
    const int taps = AutoPlayCounters::Get("actions", "leaderSkillTaps");
    if (automatic) {
      EXPECT_EQ(taps, 0);
    } else {
      EXPECT_GE(taps, 1);
      // Each counted tap must have set off exactly one leader skill. A tap on a button that was
      // not ready would raise the count but not the report.
      EXPECT_EQ(battle->report.leaderSkills - before, taps);
    }
  }
}

}  // namespace
