#pragma once

#include <memory>

#include "battle/rules/modes/AttributeStoneBattleManager.h"
#include "battle/views/dungeons/UI_DungeonBattleCanvas.h"

// The attribute-stone battle's scene display: it owns the battle, steps it once per frame and
// shows the element, the stones destroyed, the rest time with one decimal, the ticker of drops
// and the results; closing a result returns to the attribute-stone tab.
class UI_AttributeStoneBattleCanvas : public UI_DungeonBattleCanvas {
 public:
  engine::Image* imgRightIcon = nullptr;
  engine::Text* textRight = nullptr;

  void Build(ScreenBuilder& ui);
  // The lobby's call once the scene is in.
  void StartBattle(E_Attribute type);
  void Show(E_Attribute type);
  void SetTimeText(float nowRestTime) override;
  // "F1": the rest time rounded to one decimal (9.96 shows 10.0).
  static std::string TimeText(float nowRestTime);
  AttributeStoneBattleManager& manager() { return *battle_; }

 protected:
  DungeonBattle& battle() override { return *battle_; }
  // The battle takes its time from the table only as the fight opens.
  float WholeTime() override;
  int SuccessTitle() const override { return 51010; }
  int FailedText(E_FailReason) const override { return 51012; }
  std::function<void()> AfterReturn() override;
  void Awake() override;
  void OnDestroy() override;

 private:
  static constexpr int kStandInStones = 4;
  std::unique_ptr<AttributeStoneBattleManager> battle_;
};
