#pragma once

#include "battle/views/shared/BattleFieldPainter.h"
#include "battle/rules/shared/IBattleView.h"
#include "engine/Component.h"

class BattleEffectLayer;
class BattleManager;
class ScreenBuilder;

// The drawn field of a special battle scene: the ground, the cards with their damage numbers and
// the effects of the battle it steps once per frame on the game clock. Each mode's heads-up
// display derives from it, builds its own widgets after the field's (BuildField) and owns its
// battle; the field waits for the record and the tables before the mode's Begin.
class ModeBattleField : public engine::Component, public IBattleView {
 public:
  BattleEffectLayer* effectLayer = nullptr;

  // IBattleView
  void CardHit(const BattleCard& target, const BigInteger& change, E_Attack type,
               E_Critical critical) override;
  void CardAttacks(const BattleCard& card) override;
  void ScrollBackground(float dx) override;
  void Effect(const EffectRequest& effect) override;
  void Sound(const std::string& name) override;
  void Music(const std::string& name) override;

 protected:
  virtual BattleManager& battle() = 0;
  // The mode's set-up once the record and tables are there; false when it cannot start.
  virtual bool BeginMode() = 0;
  // The mode's own display, after the field is drawn.
  virtual void DrawMode() = 0;
  // What to do when the mode refuses to start: back to the stage scene.
  void LeaveToStage();

  // The field stands on the backdrop of the given map number.
  void BuildField(ScreenBuilder& ui, int mapNumber);
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  bool begun_ = false;
  float groundScroll_ = 0;
  BattleFieldPainter painter_;
};
