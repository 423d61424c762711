#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "player/NeighbourServices.h"

// Takes the calls the record's rules make while a record is grown offline (the sample record,
// before any screen, log or back end exists): nothing shows, nothing is logged or uploaded, and
// callbacks never run. Chosen on purpose by the one who grows the record, never a fallback.
class DiscardedCalls : public IRecordUploader,
                       public IEconomyLog,
                       public IQuestReporter,
                       public IPlayerScreens,
                       public IFrameScreens,
                       public IRulesBattle,
                       public IRulesScreens,
                       public IFunnelLog {
 public:
  // Every neighbour's stand-in set to the one discarding object.
  static NeighbourServices::StandIns StandIns();

  void SaveUserData(const std::string&, std::function<void()>, std::function<void()>) override {}
  void LogDiaData(nlohmann::ordered_json) override {}
  void LogPearlData(nlohmann::ordered_json) override {}
  void LogScrollData(nlohmann::ordered_json) override {}
  void LogDiaGet(const BigInteger&) override {}
  void SetQuestData(E_Quest, int) override {}
  void RefreshTopBar() override {}
  void RefreshExp(int) override {}
  void RefreshAdBuff() override {}
  void AddNewCard(int) override {}
  void AddNewEquipment(int) override {}
  void RefreshTreasureBadge() override {}
  void ShowLevelUp(int, int, const std::vector<InventoryItemInfo>&) override {}
  void OpenSkillSlot(int) override {}
  void ShowConnectionQuestion(std::function<void()>, std::function<void()>) override {}
  void ShowNetworkSpinner() override {}
  void StopStageBattleRoutines() override {}
  void RefreshStatus() override {}
  void RefreshLeaderSkillPanel() override {}
  void RefreshBossIconLock() override {}
  void SetTutorial() override {}
  void RefreshMainQuest() override {}
  void HideMainQuest() override {}
  void RefreshQuestPopup() override {}
  void ShowQuestPopup() override {}
  void ShowReward(const std::vector<InventoryItemInfo>&, int) override {}
  void CloseBuffBox() override {}
  void SetIconAvailable(const std::string&, bool) override {}
  void LogNewUserEvent(int, const std::string&) override {}
};
