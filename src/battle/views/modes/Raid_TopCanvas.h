#pragma once

#include "battle/views/modes/ModeBattleField.h"
#include "battle/rules/modes/RaidManager.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The raid scene's field and display: the time left, the live score, and the result popup
// (time fought and score) whose tap returns to the stage scene with the lobby on its raid tab.
class Raid_TopCanvas : public ModeBattleField {
 public:
  static Raid_TopCanvas* Instance() { return instance_; }
  static constexpr int kTimeLabel = 50031;

  engine::Text* textTime = nullptr;
  // Today's boss over the clock, as the lobby names it.
  engine::Text* textBossName = nullptr;
  engine::Text* textRealTimeScore = nullptr;
  engine::GameObject* goResultPopup = nullptr;
  engine::Text* textTotalTime = nullptr;
  engine::Text* textScore = nullptr;

  RaidManager& raid() { return raid_; }
  void Build(ScreenBuilder& ui);
  void SetRealTimeScore(const BigInteger& score);
  void SetTimeText(float nowRestTime);
  void ShowResult(float time, const BigInteger& score);
  void OnClickScreen();

 protected:
  BattleManager& battle() override { return raid_; }
  bool BeginMode() override;
  void DrawMode() override;
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline Raid_TopCanvas* instance_ = nullptr;
  RaidManager raid_;
  bool resultShown_ = false;
  bool leaving_ = false;
};
