#pragma once

#include <string>

#include "battle/rules/naval/E_Arrow.h"
#include "battle/rules/naval/NavalBattle_ActionData.h"
#include "battle/rules/naval/Naval_HpBar.h"
#include "engine/Vec3.h"
#include "player/ShipInfo.h"

class NavalBattleManager;

// A ship of the naval mini-game: it sails in, fires one volley per shooting interval at its
// target while both can take damage, takes hits that land after the arrows' flight, and sinks
// when its HP is gone. Plain data on the naval battle's clock; the field draws it from `x`, `y`,
// the scale, the last animation trigger and the flames.
class ShipObject {
 public:
  // Which ship this is in the battle (0 the player's, 1 and 2 the enemies): its routines'
  // owners on the battle's schedule.
  int index = 0;
  bool active = false;
  bool isMine = false;
  // Kept for the shape of the record: a sinking ship is marked by willDead.
  bool isDead = false;
  bool willDead = false;
  Naval_HpBar hpBar;
  ShipInfo shipInfo;
  float shootingInterval = 1;
  ShipObject* nowTarget = nullptr;
  float scale = 1;
  bool goFire = false;
  // The animator's last trigger ("Move", "Stop", "Dead") and when it came.
  std::string trigger;
  float triggerAt = 0;
  float lastDamageAt = -100;
  int damageCount = 0;
  int volleys = 0;

  // The battle this ship sails in (the running naval battle unless its own was set).
  NavalBattleManager* battleManager() const;
  void SetBattle(NavalBattleManager* battle) { battle_ = battle; }

  void Spawn(bool mine, const ShipInfo& info);
  void Move(engine::Vec3 goalPos);
  void StartBattle(ShipObject& enemyShip);
  void StopBattle();
  bool Attack(ShipObject& shipObject, bool isFireArrow, float attackMultiplier);
  bool CanDamage() const { return !isDead && !willDead; }
  void GetDamage(const NavalBattle_ActionData& actionData);
  void ChangeHp(float amount, float delay);
  void Dead(float delay);
  void SetInterval(float speed);
  void Hide();

  // One frame of the volley loop and the move.
  void Step(float now, int64_t frame, float deltaTime);
  bool battling() const { return battling_; }
  engine::Vec3 Position(float now) const;

 private:
  float Now() const;
  int DamageOwner() const { return 100 + index * 10; }
  int DeadOwner() const { return 101 + index * 10; }
  void IEDelayDamage(float delay, E_Arrow nowArrow);
  void FireArrow(bool fire, float now);

  engine::Vec3 from_{};
  engine::Vec3 goal_{};
  float moveStart_ = 0;
  bool battling_ = false;
  float nextAttackTime_ = 0;
  int arrowsLeft_ = 0;
  int64_t nextArrowFrame_ = 0;
  bool volleyFire_ = false;
  float now_ = 0;
  int64_t frame_ = 0;
  NavalBattleManager* battle_ = nullptr;
};
