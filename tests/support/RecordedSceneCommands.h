#pragma once

#include <string>
#include <vector>

#include "player/IScreenOpeners.h"
#include "player/IScreenRefreshes.h"

namespace test {

// A test double for a scene's screen commands, for rules run without screens: each call is
// recorded by name and has no effect (callbacks are never run). Install puts it in the scene
// commands, as a scene's composition root would put the real ones.
class RecordedSceneCommands : public IScreenOpeners, public IScreenRefreshes {
 public:
  void Install();
  int Count(const std::string& name) const;
  const std::vector<std::string>& calls() const { return calls_; }

  void OpenRanking() override { calls_.push_back("OpenRanking"); }
  void OpenSetting() override { calls_.push_back("OpenSetting"); }
  void OpenBattlePass() override { calls_.push_back("OpenBattlePass"); }
  void OpenEquipment(bool) override { calls_.push_back("OpenEquipment"); }
  void OpenProfileTab(int) override { calls_.push_back("OpenProfileTab"); }
  void OpenBattleLobbyTab(int) override { calls_.push_back("OpenBattleLobbyTab"); }
  void OpenSweep() override { calls_.push_back("OpenSweep"); }
  void OpenAttendanceWithoutReward() override { calls_.push_back("OpenAttendanceWithoutReward"); }
  void OpenCompoundTab() override { calls_.push_back("OpenCompoundTab"); }
  void AskOpenSlot(std::function<void()>, std::function<void()>) override {
    calls_.push_back("AskOpenSlot");
  }
  void GreetFirstStage() override { calls_.push_back("GreetFirstStage"); }
  void ShowLevelUp(int oldLevel, int newLevel, const std::vector<InventoryItemInfo>& rewards) override {
    calls_.push_back("ShowLevelUp " + std::to_string(oldLevel) + "->" + std::to_string(newLevel) +
                     " " + std::to_string(rewards.size()));
  }
  void ShowMainQuest() override { calls_.push_back("ShowMainQuest"); }
  void RefreshTroopSlots() override { calls_.push_back("RefreshTroopSlots"); }
  void RefreshSkillSlotLevels() override { calls_.push_back("RefreshSkillSlotLevels"); }
  void RefreshQuestPopup() override { calls_.push_back("RefreshQuestPopup"); }
  void RefreshAdBuffButtons() override { calls_.push_back("RefreshAdBuffButtons"); }
  void RefreshEquipmentMarks() override { calls_.push_back("RefreshEquipmentMarks"); }
  bool PointMainQuestForMoment() override {
    calls_.push_back("PointMainQuestForMoment");
    return false;
  }

 private:
  std::vector<std::string> calls_;
};

}  // namespace test
