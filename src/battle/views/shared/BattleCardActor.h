#pragma once

#include "core/BigInteger.h"
#include "engine/Component.h"
#include "player/E_Card.h"

class BattleCard;
class ScreenBuilder;
class UI_StatusMark;
class UI_CardFace;
namespace engine {
class Image;
class Text;
}  // namespace engine

// The picture of one battle card: the card's face (grade frame, portrait, attribute gem, nation
// badge, name plate) and a bar over it that slides to the share of HP left (green for the
// party, red for its foes),
// with the card's status mark above it while one lasts;
// the camp is a fortress plate and the special battles' targets their treasure or stone. It
// leans forward while the card attacks; a fallen foe greys and fades where it fell. Pooled by
// the field and bound to one card of the rules at a time; it only reads that card.
class BattleCardActor : public engine::Component {
 public:
  int cardId = 0;
  UI_CardFace* face = nullptr;
  engine::Image* imgFace = nullptr;
  engine::Text* textName = nullptr;
  engine::GameObject* goHpBar = nullptr;
  engine::Image* imgHpFill = nullptr;
  engine::Text* textRole = nullptr;
  engine::Image* imgTarget = nullptr;
  UI_StatusMark* statusMark = nullptr;

  // How large a card of this kind is drawn: bosses stand out, the party's heroes stand back.
  static float ScaleOf(E_Card type);

  void Build(ScreenBuilder& ui);
  // Shows the card at its place on the field (pixels from the field's centre).
  void Show(const BattleCard& card, float px, float py, float now);
  // The card swung or fired: it leans forward for a moment.
  void Attacked(float now) { attackAt_ = now; }
  // Full bars a second the HP bar slides when the tuning gives no speed of its own.
  static constexpr float kDefaultHpSpeed = 2.0f;
  // A destroyed target fades over this long, so it never drifts through the party.
  static constexpr float kFadeTime = 0.4f;
  // How much of a fallen target still shows (1 while it stands).
  float Presence(const BattleCard& card, float now);

 private:
  int shownId_ = -1;
  int shownIdx_ = -1;
  float attackAt_ = -10;
  // When the shown target fell; below 0 while it stands.
  float deadSince_ = -1;
  // The HP bar's drawn fraction, trailing the card's at a fixed speed.
  float HpFill(const BattleCard& card, float now);
  int hpCardId_ = -1;
  float hpShown_ = 1;
  float hpAt_ = 0;
  // The HP the goal below was worked out from.
  bool hpKnown_ = false;
  BigInteger hpNow_;
  BigInteger hpMax_;
  float hpGoal_ = 1;
};
