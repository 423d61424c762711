#pragma once

#include <string>
#include <vector>

#include "player/IEconomyLog.h"
#include "player/IFrameScreens.h"
#include "player/IPlayerScreens.h"
#include "player/IQuestReporter.h"
#include "player/IRecordUploader.h"

// A test double for the record's neighbours: set as their stand-in the first time it is asked
// for (Instance), so a call made while no real neighbour is installed has no effect, reports no
// result (callbacks are never run), and is recorded for the test to read.
class RecordedCalls : public IRecordUploader,
                      public IEconomyLog,
                      public IQuestReporter,
                      public IPlayerScreens,
                      public IFrameScreens {
 public:
  struct Call {
    std::string name;    // "SaveUserData", "LogDiaData", "SetQuestData" ...
    std::string detail;  // the arguments as text
  };

  static RecordedCalls& Instance();
  const std::vector<Call>& calls() const { return calls_; }
  int Count(const std::string& name) const;
  // Details of the calls with this name, oldest first.
  std::vector<std::string> Details(const std::string& name) const;
  void Clear() { calls_.clear(); }

  void SaveUserData(const std::string& json, std::function<void()> onSuccess,
                    std::function<void()> onFailure) override;
  void LogDiaData(nlohmann::ordered_json record) override;
  void LogPearlData(nlohmann::ordered_json record) override;
  void LogScrollData(nlohmann::ordered_json record) override;
  void LogDiaGet(const BigInteger& count) override;
  void SetQuestData(E_Quest kind, int value) override;
  void RefreshTopBar() override;
  void RefreshExp(int value) override;
  void RefreshAdBuff() override;
  void ShowLevelUp(int oldLevel, int newLevel,
                   const std::vector<InventoryItemInfo>& rewards) override;
  void OpenSkillSlot(int index) override;
  void ShowConnectionQuestion(std::function<void()> onConfirm,
                              std::function<void()> onCancel) override;
  void ShowNetworkSpinner() override;
  void StopStageBattleRoutines() override;

 private:
  void Record(std::string name, std::string detail = "");
  std::vector<Call> calls_;
};
