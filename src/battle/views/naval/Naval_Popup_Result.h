#pragma once

#include <vector>

#include "core/InventoryItemInfo.h"
#include "frame/ModalScreen.h"

class NavalBattleManager;
class ScreenBuilder;
class UI_RewardItem;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The naval stage's result: a win (with its rewards) or a loss, the automatic retry and
// challenge switches and the battle's 3-second count-down, after which it retries (or, after a
// win with automatic challenge, goes on) by itself; the battle keeps that clock. A loss turns automatic retry off, so a losing player is not
// sent round again unasked.
class Naval_Popup_Result : public ModalScreen {
 public:
  static constexpr int kRewardCells = 4;
  static constexpr int kRetryText = 50204;
  static constexpr int kChallengeText = 50210;
  static constexpr int kRetryStoppedText = 50211;

  NavalBattleManager* battleManager = nullptr;
  // The animator's last trigger ("Win" or "Lose").
  std::string aniTrigger;
  engine::Text* textTitle = nullptr;
  engine::Text* textDescription = nullptr;
  engine::GameObject* nextStageTextOn = nullptr;
  engine::GameObject* nextStageTextOff = nullptr;
  engine::GameObject* autoRetryOn = nullptr;
  engine::GameObject* autoRetryOff = nullptr;
  engine::GameObject* autoChallengeOn = nullptr;
  engine::GameObject* autoChallengeOff = nullptr;
  std::vector<UI_RewardItem*> rewardItems;
  engine::GameObject* btnRestart = nullptr;
  engine::GameObject* btnExit = nullptr;
  // A loss shows the player's ship greyed where a win shows its rewards.
  engine::GameObject* goSunkShip = nullptr;
  bool isWin = false;
  bool isOriginalRetryOn = false;

  void Build(ScreenBuilder& ui);

  void ShowWin(const std::vector<InventoryItemInfo>& rewards);
  void ShowLose();
  void SetNextStage(bool isOn);
  void RefreshAutoRetry();
  void StopAutoRoutine();
  void OnClickPreviousStage();
  void OnClickRestart();
  void OnClickNextStage();
  void OnClickExitBtn();
  void OnClickAutoRetryToggle();
  void OnClickAutoChallengeToggle();
  void SetNowStageInfo() {}
  bool counting() const;
  // The battle's count-down: the seconds left, and their end.
  void ShowCountDown(int second);
  void CountDownEnded();
  // How many stages the count-down or the buttons started.
  int restarts = 0;

 private:
  void StartAutoRoutine();
  void StopCountDown();
  void Open();
  // The stage again: the mode has one stage, so restart, next and previous all replay it.
  void Replay();
};
