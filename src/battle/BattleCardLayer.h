#pragma once

#include <map>
#include <vector>

#include "core/BigInteger.h"
#include "engine/Component.h"
#include "player/E_Attack.h"
#include "player/E_Critical.h"

class BattleCard;
class BattleCardActor;
class BattleManager;
namespace engine {
class Text;
}

// The drawn cards of a battle field and their floating damage numbers, for any battle mode:
// every frame each card in play gets an actor (pooled, reused when the card leaves) placed at
// its field position, and each hit shows a rising number for a moment. The component sits on
// the field's world object.
class BattleCardLayer : public engine::Component {
 public:
  static constexpr float kNumberLife = 0.75f;
  static constexpr int kNumberPool = 24;

  // Field pixels of a world position.
  static float PixelX(float x) { return x * 64.0f; }
  static float PixelY(float y) { return y * 90.0f - 40.0f; }

  void Draw(BattleManager& battle);
  // The card's actor leans into its swing.
  void Attacked(int cardId, float now);
  void ShowHit(const BattleCard& target, const BigInteger& change, E_Attack type,
               E_Critical critical, float now);

 private:
  struct Number {
    engine::Text* text = nullptr;
    float until = 0;
    float y = 0;
  };
  BattleCardActor* ActorFor(int cardId);

  std::map<int, BattleCardActor*> actors_;
  std::vector<BattleCardActor*> actorPool_;
  std::vector<Number> numbers_;
};
