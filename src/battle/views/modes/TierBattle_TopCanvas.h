#pragma once

#include <array>

#include "battle/views/modes/ModeBattleField.h"
#include "battle/rules/modes/TierBattleManager.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The tier scene's field and display: the time left, the enemy gauge that turns into the boss
// gauge once the line is cleared, the exit button, and the success (old and new tier) and
// failure popups whose tap returns to the stage scene and the profile's tier tab.
class TierBattle_TopCanvas : public ModeBattleField {
 public:
  static constexpr int kExitText = 9015;
  static constexpr int kTimeLabel = 50031;
  static constexpr int kTitleText = 117006;
  static TierBattle_TopCanvas* Instance() { return instance_; }

  // The tier fought for, over the clock.

  engine::Text* textGoal = nullptr;

  engine::Text* textTime = nullptr;
  engine::Image* imgBossFilled = nullptr;
  engine::Image* imgEnemyFilled = nullptr;
  engine::Text* textInfo = nullptr;
  engine::GameObject* goPopupSuccess = nullptr;
  std::array<engine::Text*, 2> textSuccessGrades{};
  engine::GameObject* goPopupFailed = nullptr;
  engine::Text* textFailed = nullptr;
  bool isBoss = false;

  TierBattleManager& tier() { return tier_; }
  void Build(ScreenBuilder& ui);
  void SetTimeText(float nowRestTime);
  void ShowSuccess();
  void ShowFailed(int textIdx);
  void OnClickScreen();
  void OnClickExitBtn();

 protected:
  BattleManager& battle() override { return tier_; }
  bool BeginMode() override;
  void DrawMode() override;
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline TierBattle_TopCanvas* instance_ = nullptr;
  TierBattleManager tier_;
  bool resultShown_ = false;
  bool leaving_ = false;
};
