#pragma once

#include <string>
#include <vector>

#include "player/IFunnelLog.h"
#include "player/IRulesBattle.h"
#include "player/IRulesScreens.h"

// Stands in for the battle, screens and back end that the stat, quest and unlock rules call
// while those are not built or not loaded: a call has no effect and is recorded, so tests and
// the log can see it was made.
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
