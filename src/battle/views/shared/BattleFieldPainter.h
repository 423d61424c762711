#pragma once

#include <map>
#include <vector>

#include "battle/rules/shared/BattleCard.h"
#include "core/BigInteger.h"
#include "engine/Color.h"
#include "player/E_Attack.h"
#include "player/E_Critical.h"

class BattleCardActor;
class BattleManager;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The drawing every battle field shares: one pooled card actor per card in play (the leader,
// the heroes, the camp and the enemies) at its place on the field, and the floating numbers of
// hits that rise and fade. It only reads the battle; the field that owns it calls Draw once per
// frame and Number for each hit.
class BattleFieldPainter {
 public:
  static constexpr float kNumberLife = 0.75f;
  static constexpr int kNumberPool = 24;
  // Numbers start above the card's HP bar and role label, one lane a number: one spot (a
  // target, or two standing close) shows at most kLanes at once, the newest taking the oldest
  // one's lane.
  static constexpr float kNumberBase = 108.0f;
  // Half a card's height at scale 1: how far its top rises when it is drawn larger.
  static constexpr float kCardHalfHeight = 56.0f;
  static constexpr float kLaneStep = 28.0f;
  static constexpr float kLaneShift = 26.0f;
  static constexpr int kLanes = 3;
  // Numbers closer than this across share their lanes (a number is about this wide).
  static constexpr float kNearX = 130.0f;
  // How far a number drifts up over its life: less than a lane, so lanes never cross.
  static constexpr float kNumberRise = 8.0f;
  // Half the widest part of a card's picture, its role line, at scale 1.
  static constexpr float kStandInHalfWidth = 60.0f;

  // Field pixels of a world position: the contact line sits right of the centre so the party's
  // last column clears the left bar and the enemies' line the right-hand buttons.
  static float PixelX(float x) { return x * 56.0f + 60.0f; }
  // Pixels per world unit across, for distances.
  static float PixelScaleX() { return 56.0f; }
  static float PixelY(float y) { return y * 90.0f - 40.0f; }

  // The object the actors and numbers are made under.
  void SetWorld(engine::GameObject* world) { world_ = world; }
  // Cards drawn where the battle will bring its own, until it first does for that side: a
  // scene shows its party and its foes from its first frame while the rules have yet to spawn
  // them. Only those that stand whole on the field are drawn. A wave that marches in from
  // beyond the edge stays drawn as its stand-ins until its front has reached their line (at
  // most kHoldLimit seconds), so the line does not vanish and charge in again. Their ids are
  // below 0, clear of the battle's.
  void SetStandIns(std::vector<BattleCard> party, std::vector<BattleCard> foes);
  // The party of the record's current troop where the battle will place it.
  static std::vector<BattleCard> PartyStandIns(const BattleManager& battle);
  void Draw(BattleManager& battle);
  // A floating number over the target, from now until its life ends; none while the
  // player has the damage numbers turned off.
  void Number(const BattleCard& target, const BigInteger& change, E_Attack type,
              E_Critical critical, float now);
  // A number's colour: each hit look (normal, critical, fatal) has its own, and a heal's
  // plain look is green.
  static engine::Color NumberColor(E_Attack type, E_Critical critical);
  // The card's picture leans into a swing that starts now.
  void Attacked(const BattleCard& card, float now);

 private:
  struct Floating {
    engine::Text* text = nullptr;
    float until = 0;
    float y = 0;
    // Where its lane 0 lies: numbers whose lane 0 lie close share one set of lanes.
    float baseX = 0;
    float baseY = 0;
    int lane = 0;
  };
  BattleCardActor* ActorFor(int cardId);
  bool StandsWhole(const BattleCard& card) const;
  // The slot a new number at this lane-0 spot takes, and its lane.
  Floating* SlotFor(float baseX, float baseY, float now, int& lane);

  engine::GameObject* world_ = nullptr;
  std::vector<BattleCard> partyStandIns_;
  std::vector<BattleCard> foeStandIns_;
  bool partyCame_ = false;
  bool foesCame_ = false;
  // When the battle's foes first came out; below 0 before.
  float foesOutAt_ = -1;
  static constexpr float kHoldLimit = 2.0f;
  static constexpr float kInPlace = 0.05f;
  bool WaveInPlace(const BattleManager& battle) const;
  std::map<int, BattleCardActor*> actors_;
  std::vector<BattleCardActor*> actorPool_;
  std::vector<Floating> numbers_;
  std::vector<BattleCard*> cards_;
  std::vector<int> shownIds_;
};
