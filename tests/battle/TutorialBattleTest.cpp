// Which battles let the tutorial arrow show: the stage battle allows it when a stage starts,
// a destruction battle hides it and bars it while it runs, and the stage's boss button is the
// arrow's target only once the camp is cleared and no boss fight runs.

#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/rules/modes/DestructionBattleManager.h"
#include "battle/rules/dungeons/IDungeonBattleView.h"
#include "engine/GameObject.h"
#include "player/QuestManager.h"
#include "player/TutorialTargets.h"

namespace {

struct NoDungeonView : IDungeonBattleView {
  void KillCount(int) override {}
  void RestTime(float) override {}
  void Ticker(const InventoryItemInfo&) override {}
  void PartyFrozen() override {}
  void Success(const std::vector<InventoryItemInfo>&) override {}
  void Failed(E_FailReason) override {}
};

class TutorialBattleTest : public test::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    arrow = engine::GameObject::Create("TutorialArrow");
    arrow->SetActive(false);
    TutorialTargets::SetArrow([this] { return &arrow->transform(); });
    engine::GameObject* mini = engine::GameObject::Create("mainQuestMini");
    mini->transform().SetPosition({4, 5, 0});
    TutorialTargets::Install("mainQuestMini", [mini] { return TutorialTargets::Of(mini); });
    record().quest.mainQuest = QuestInfo(1, E_QuestType::main);
  }
  bool Shown() const { return arrow->activeSelf(); }

  engine::GameObject* arrow = nullptr;
};

TEST_F(TutorialBattleTest, TheStageAllowsTheArrowAndADestructionBattleHidesAndBarsIt) {
  battle.Begin();
  ASSERT_TRUE(RunUntil([this] { return battle.isGaming; }, 10));
  EXPECT_TRUE(quests->canTutorial);
  quests->SetTutorial();
  ASSERT_TRUE(Shown());

  battle.Uninstall();
  NoDungeonView view;
  DestructionBattleManager d;
  d.SetView(&view);
  d.Install();
  ASSERT_TRUE(d.StartDestruction(E_Destruction::gold, 1));
  EXPECT_FALSE(quests->canTutorial);
  EXPECT_FALSE(Shown());
  // Kills in the destruction battle report quests; no arrow comes back.
  quests->SetTutorial();
  quests->SetTutorialArrow({1, 1, 0}, true);
  EXPECT_FALSE(Shown());
  d.Uninstall();
}

TEST_F(TutorialBattleTest, TheBossButtonIsReadyOnlyAfterTheCampAndOutsideAFight) {
  battle.Begin();
  ASSERT_TRUE(RunUntil([this] { return battle.isGaming; }, 10));
  EXPECT_FALSE(TutorialTargets::IsShowing("stage.bossReady"));
  ASSERT_TRUE(RunUntil([this] { return battle.isCampClear; }, 300));
  EXPECT_TRUE(TutorialTargets::IsShowing("stage.bossReady"));
  battle.OnClickBossBtn();
  ASSERT_TRUE(battle.isBoss);
  EXPECT_FALSE(TutorialTargets::IsShowing("stage.bossReady"));
}

}  // namespace
