// Feature unlocks by main-quest step.

#include <gtest/gtest.h>

#include "support/RecordedCalls.h"
#include "support/RecordedRuleCalls.h"
#include "player/RulesFixture.h"

namespace {

using L = LimitationManager;

class LimitationManagerTest : public test::RulesFixture {
 protected:
  // Replacing the quest alone changes no flag; Refresh is what compares the step with the gates.
  void At(int step) {
    record().quest.mainQuest = QuestManager::GetMainQuestInfo(step);
    limits->Refresh();
  }
};

TEST_F(LimitationManagerTest, EachFlagOpensAtItsStep) {
  BuildManagers();
  // One step per gate, in the order of Gates(), so a new gate needs its step at the same position.
  // The size check is an ASSERT because the loop after it would otherwise read past this array.
  const int steps[] = {2, 3, 4, 5, 6, 8, 9, 14, 15, 17, 18, 19, 30, 36, 38, 49, 55};
  ASSERT_EQ(L::Gates().size(), std::size(steps));
  for (std::size_t i = 0; i < L::Gates().size(); ++i) EXPECT_EQ(L::Gates()[i].step, steps[i]);
  EXPECT_EQ(L::OpenStep(&L::training), 2);
  EXPECT_EQ(L::OpenStep(&L::gachaCard), 17);
  EXPECT_EQ(L::OpenStep(&L::raid), 55);

  // Pairs straddle a gate: at 29 the gate of step 30 is shut, at 30 it is open. 56 and 120 lie
  // beyond the last one.
  for (int step : {1, 2, 7, 8, 29, 30, 54, 55, 56, 120}) {
    SCOPED_TRACE("step " + std::to_string(step));
    limits->Refresh();  // flags only switch on, so walk upwards
    At(step);
    for (const L::Gate& gate : L::Gates()) EXPECT_EQ(limits->*gate.flag, gate.step <= step);
  }
}

TEST_F(LimitationManagerTest, StepEightOpensWeaponDrawsButNotTheEquipmentScreen) {
  BuildManagers();
  At(8);
  EXPECT_TRUE(limits->gachaWeapon);
  EXPECT_FALSE(limits->equipWeapon);
  EXPECT_FALSE(limits->gachaCard);
}

TEST_F(LimitationManagerTest, FlagsNeverSwitchOff) {
  BuildManagers();
  At(30);
  At(3);
  EXPECT_TRUE(limits->gachaTreasure);
  // With no main quest at all, Refresh has no step to compare and must still leave opened flags
  // alone.
  record().quest.mainQuest.reset();
  limits->Refresh();
  EXPECT_TRUE(limits->gachaTreasure);
}

TEST_F(LimitationManagerTest, TheTopBarLookChangesOnlyInTheStageScene) {
  BuildManagers();
  At(9);
  EXPECT_EQ(RecordedRuleCalls::Instance().Count("SetIconAvailable"), 0);
  EXPECT_EQ(RecordedCalls::Instance().Count("RefreshExp"), 0);
}

TEST_F(LimitationManagerTest, InTheStageSceneEveryIconBossButtonAndLevelUpIsRefreshed) {
  BuildManagers("Stage_v1");
  At(9);
  const auto& calls = RecordedRuleCalls::Instance();
  // Compares the order of the calls as well as their values. Icons whose gate lies above step 9
  // are still sent, as off.
  EXPECT_EQ(calls.Details("SetIconAvailable"),
            (std::vector<std::string>{"trainingIcon on", "trainingIcon2 on", "troopIcon on",
                                      "troopIcon2 on", "treasureIcon off", "treasureIcon2 off",
                                      "equipIcon on", "equipIcon2 on", "raidIcon off",
                                      "raidIcon2 off", "gachaIcon on", "collectionIcon off"}));
  EXPECT_EQ(calls.Count("RefreshBossIconLock"), 1);
  EXPECT_EQ(RecordedCalls::Instance().Details("RefreshExp"), std::vector<std::string>{"-1"});
}

}  // namespace
