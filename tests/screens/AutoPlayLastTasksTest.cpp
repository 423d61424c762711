// The headless player's small visits: the gacha odds, the card compound, the other troop tabs
// and the growth reset each press through their screen, count, and close it again.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/InputManager.h"
#include "autoplay/AutoPlayCounters.h"
#include "autoplay/AutoPlay_Compound.h"
#include "autoplay/AutoPlay_GachaOdds.h"
#include "autoplay/AutoPlay_GrowthReset.h"
#include "autoplay/AutoPlay_TroopTabs.h"
#include "autoplay/AutoPlayer.h"
#include "battle/rules/stage/StageBattle.h"
#include "data/TableSetCache.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Screen.h"
#include "player/CardCompound.h"
#include "player/LimitationManager.h"
#include "player/TrainingRules.h"
#include "player/UserInfoManager.h"
#include "screens/GameScenes.h"
#include "screens/growth/Popup_Collection.h"
#include "screens/growth/Popup_Gacha.h"
#include "screens/growth/Popup_Training.h"
#include "screens/growth/Popup_TroopFormationNew.h"
#include "support/Harness.h"
#include "support/ScreenWorld.h"
#include "support/TaskSteps.h"
#include "ui/ScreenHost.h"

namespace {

// One row of the table below. The members are functions because the table is built before main,
// when there is no game or record yet: make and prepare run inside the test, after SetUp has
// started both. The group and key name the counter that the visit must raise.
struct VisitCase {
  const char* name;
  std::function<std::unique_ptr<AutoPlayTask>()> make;
  std::function<void()> prepare;  // what the record needs for the visit
  const char* group;
  const char* key;
  std::function<bool()> screenShown;
};

// Looks for the first owned card of normal grade and gives it copies for two full compounds. A
// record without such a card fails the test here with a clear reason, instead of later as a
// missing count.
void GiveCompoundCopies() {
  for (CardInfo& card : UserInfoManager::inventory().cards)
    if (card.level > 0 && card.enforcement >= 0 && CardCompound::CardGrade(card.idx) == E_Grade::normal) {
      card.count = CardCompound::kSlots * 2;
      return;
    }
  ADD_FAILURE() << "the sample record has no normal card";
}

void GiveGrowthLevels() {
  // A reset needs something to take back, so one growth kind is raised to level 3, and the
  // currency covers the price.
  UserInfoManager::training().SetTrainingLevel(TrainingRules::GrowthKinds()[0], 3);
  UserInfoManager::user()->AddCurrency(E_Currency::Dia, 1000000);
}

// The compound task appears twice: without copies it can just look at the screen and counts as an
// action, while with copies it must complete a compound and counts as bought.
const VisitCase kCases[] = {
    {"GachaOdds", [] { return std::make_unique<AutoPlay_GachaOdds>(); }, [] {}, "actions",
     "gachaOddsViews", [] { return AutoPlayer::ShownOne<Popup_Gacha>() != nullptr; }},
    {"CompoundView", [] { return std::make_unique<AutoPlay_Compound>(); },
     [] { LimitationManager::Instance()->collection = true; }, "actions", "compoundViews",
     [] { return AutoPlayer::ShownOne<Popup_Collection>() != nullptr; }},
    {"CardCompound", [] { return std::make_unique<AutoPlay_Compound>(); },
     [] {
       // The collection screen is locked for a young record, so its limitation is lifted before
       // copies are given.
       LimitationManager::Instance()->collection = true;
       GiveCompoundCopies();
     },
     "bought", "cardCompound", [] { return AutoPlayer::ShownOne<Popup_Collection>() != nullptr; }},
    {"TroopTabs", [] { return std::make_unique<AutoPlay_TroopTabs>(); },
     [] { LimitationManager::Instance()->troopFormation = true; }, "actions", "troopTabs",
     [] { return AutoPlayer::ShownOne<Popup_TroopFormationNew>() != nullptr; }},
    {"GrowthReset", [] { return std::make_unique<AutoPlay_GrowthReset>(); },
     [] {
       // Lifts the lock on the training screen, without which the levels given next could not be
       // reset through its buttons.
       LimitationManager::Instance()->training = true;
       GiveGrowthLevels();
     },
     "bought", "growthReset", [] { return AutoPlayer::ShownOne<Popup_Training>() != nullptr; }},
};

class AutoPlayVisitTest : public ::testing::TestWithParam<VisitCase> {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(test::ScreenWorld::StartGame(error)) << error;
    test::ScreenWorld::EnterStage();
    harness.Step(2);
    // Counters are shared by the process, so those left by the previous case or by the start must
    // go before this visit counts.
    AutoPlayCounters::Clear();
  }
  void TearDown() override { Tabrel::QX::TableSetCache::Clear(); }

  void Run(AutoPlayTask& task, AutoPlayer& player, int frames) {
    test::TaskSteps::Run(harness, task, player, frames);
  }

  test::Harness harness;
};

TEST_P(AutoPlayVisitTest, CountsItsVisitAndClosesTheScreenAgain) {
  const VisitCase& visit = GetParam();
  // Has to run before the task gets its first frame, so that locks and copies are settled when the
  // task decides what to do.
  visit.prepare();
  AutoPlayer* player = engine::GameObject::Create("Hands")->AddComponent<AutoPlayer>();
  player->SetEnabled(false);
  std::unique_ptr<AutoPlayTask> task = visit.make();
  // These 3000 frames pass without the task being driven, which puts the game past the longest
  // opening wait among the visits.
  harness.Step(60 * 50);  // every visit waits a little after the start
  Run(*task, *player, 60 * 30);
  EXPECT_GE(AutoPlayCounters::Get(visit.group, visit.key), 1);
  // The count alone would not show a screen left open, which could block the next task's presses.
  EXPECT_FALSE(visit.screenShown());
  // Then it rests: a second visit does not come within minutes.
  const int counted = AutoPlayCounters::Get(visit.group, visit.key);
  // The second run is twice as long as the first, so a task that did not rest would have ample
  // time to count again.
  Run(*task, *player, 60 * 60);
  EXPECT_EQ(AutoPlayCounters::Get(visit.group, visit.key), counted);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Visits, AutoPlayVisitTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
