#pragma once

// What the naval battle shows besides its field: the lobby, the stage's banner and clock on the
// top bar, the top bar's damage cards and the result popup with its count-down. The naval field implements it over
// its screens; a battle with none shows nothing.
class INavalBattleView {
 public:
  virtual ~INavalBattleView() = default;
  virtual void ShowLobby() = 0;
  virtual void ShowStageStart(const char* banner) = 0;
  virtual void ShowClock(int second) = 0;
  virtual void ShowDamageCards() = 0;
  virtual void ShowLose() = 0;
  // The result's count-down runs on the battle's clock: each second shown, then its end.
  virtual void ShowResultCountDown(int second) = 0;
  virtual void ResultCountDownEnded() = 0;
};
