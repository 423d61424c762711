#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/views/modes/RaidRankingResult.h"
#include "battle/views/modes/UI_RaidSMyRankingBox.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "player/RaidRankInfo.h"

class Popup_RaidRewardInfo;
class ScreenBuilder;
class UI_CardFace;
class UI_RaidSRankingBox;
namespace DatabaseStage {
class RaidData;
}
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The battle lobby's raid tab: today's boss, the day's two entries on the start button, and the
// world ranking read from the back end each time the tab is shown (10 s at most; without an
// answer the empty marker shows). The answer is checked before anything of it is shown.
class UI_RaidSLobby : public engine::Component {
 public:
  static constexpr float kRankingWait = 10;
  static constexpr float kRowStep = 200;
  static constexpr int kEnterText = 33;
  static constexpr int kFullToday = 25;
  static constexpr int kNoBossToday = 21;
  static constexpr int kNoRanking = 39;

  UI_RaidSMyRankingBox myBox;
  Popup_RaidRewardInfo* rewardInfoPopup = nullptr;
  UI_CardFace* bossCard = nullptr;
  engine::Text* textName = nullptr;
  engine::GameObject* goEmpty = nullptr;
  engine::Text* textEnterBtn = nullptr;
  engine::GameObject* scroll = nullptr;
  engine::GameObject* goMiniToast = nullptr;
  engine::Text* textMiniToast = nullptr;
  std::vector<UI_RaidSRankingBox*> items;
  int myRanking = 0;
  bool isReceived = false;
  nlohmann::json resultData;
  std::vector<RaidRankInfo> nowInfos;
  float contentHeight = 0;

  void Build(ScreenBuilder& ui);
  void Show();
  void OnSuccess(const nlohmann::json& result);
  void OnGetWorldRanking(const nlohmann::json& result);
  void OnGetFailed();
  void OnClickRaidStart();
  void ToastMessage(const std::string& msg, float time);
  void OnClickRewardInfoBtn();
  void SetBossCard(const DatabaseStage::RaidData& bossData);

 private:
  UI_RaidSRankingBox* AddRow();
  engine::Routine IEWaitData(int request);
  engine::Routine IEHideToast(float time);

  std::shared_ptr<DatabaseStage::RaidData> todayBoss_;
  double deadline_ = 0;
  int request_ = 0;
  engine::RoutineHandle toastRoutine_;
};
