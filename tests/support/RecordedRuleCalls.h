#pragma once

#include <string>
#include <vector>

#include "player/IFunnelLog.h"
#include "player/IRulesBattle.h"
#include "player/IRulesScreens.h"

// A test double for what the stat, quest and unlock rules reach of the battle, the screens and
// the back end: set as their stand-in the first time it is asked for (Instance); a call made
// while no real neighbour is installed has no effect and is recorded for the test to read.
class RecordedRuleCalls : public IRulesBattle, public IRulesScreens, public IFunnelLog {
 public:
  struct Call {
    std::string name;    // "RefreshStatus", "SetTutorial", "LogNewUserEvent" ...
    std::string detail;  // the arguments as text
  };

  static RecordedRuleCalls& Instance();
  const std::vector<Call>& calls() const { return calls_; }
  int Count(const std::string& name) const;
  // Details of the calls with this name, oldest first.
  std::vector<std::string> Details(const std::string& name) const;
  void Clear() { calls_.clear(); }

  void RefreshStatus() override;
  void RefreshLeaderSkillPanel() override;
  void RefreshBossIconLock() override;
  void SetTutorial() override;
  void RefreshMainQuest() override;
  void HideMainQuest() override;
  void RefreshQuestPopup() override;
  void ShowQuestPopup() override;
  void ShowReward(const std::vector<InventoryItemInfo>& items, int titleTextIdx) override;
  void CloseBuffBox() override;
  void SetIconAvailable(const std::string& icon, bool isOn) override;
  void LogNewUserEvent(int step, const std::string& name) override;

 private:
  void Record(std::string name, std::string detail = "");
  std::vector<Call> calls_;
};
