#pragma once

#include <memory>

#include "battle/rules/modes/DestructionBattleManager.h"
#include "battle/views/dungeons/UI_DungeonBattleCanvas.h"

// The destruction battle's scene display: it owns the battle, steps it once per frame on the
// game clock and shows its kind and stage, kills, rest time in whole seconds, the ticker of
// each kill's worth and the results; closing a result returns to the destruction tab.
class UI_DestructionBattleCanvas : public UI_DungeonBattleCanvas {
 public:
  engine::Text* textIcon = nullptr;
  engine::Image* imgIcons = nullptr;

  void Build(ScreenBuilder& ui);
  // The lobby's call once the scene is in; false when the stage cannot be played.
  bool StartDestruction(E_Destruction type, int num);
  void Show(E_Destruction type, int num);
  void SetTimeText(float nowRestTime) override;
  DestructionBattleManager& manager() { return *battle_; }

 protected:
  DungeonBattle& battle() override { return *battle_; }
  int SuccessTitle() const override { return 50028; }
  int FailedText(E_FailReason reason) const override;
  std::function<void()> AfterReturn() override;
  void Awake() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<DestructionBattleManager> battle_;
};
