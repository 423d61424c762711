#pragma once

#include <vector>

#include "battle/views/shared/EffectManager.h"
#include "battle/rules/shared/EffectRequest.h"
#include "engine/Component.h"

class BattleManager;
class ScreenBuilder;
namespace engine {
class Image;
}

// The field's effects drawn over the cards: every effect out of the pools and every flying
// projectile, as tinted bursts that swell and fade over their life. It owns the field's effect
// pools; effects that stand on the ground scroll with it.
class BattleEffectLayer : public engine::Component {
 public:
  EffectManager effects = EffectManager::Standard();

  void Build(ScreenBuilder& ui);
  void Spawn(const EffectRequest& request, float now, float timeMultiplier);
  void ShiftGround(float dx);
  // Returns the effects whose time is up and draws the rest.
  void Draw(const BattleManager& battle, float now, float timeMultiplier);
  int shownCount() const { return shown_; }

 private:
  engine::Image* ImageAt(size_t index);

  std::vector<engine::Image*> images_;
  int shown_ = 0;
};
