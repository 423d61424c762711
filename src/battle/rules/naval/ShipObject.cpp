/*
 * Moves a ship, fires its volleys and takes its hits. Step starts a volley by calling Attack,
 * which charges the whole damage to the target at once; the ten arrows are only its picture.
 * GetDamage lowers the HP immediately and schedules the visible hit, and through Dead the sinking,
 * for when the first arrow lands. These delays run on the battle's schedule, so a ship without a
 * battle loses HP but does not sink.
 */
#include "battle/rules/naval/ShipObject.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "battle/rules/naval/NavalArrowManager.h"
#include "battle/rules/naval/NavalBattleManager.h"

namespace {
constexpr float kMoveDelay = 1.0f;
constexpr float kMoveTime = 1.3f;
constexpr int kArrowsPerVolley = 10;
// Fire arrows hit a tenth harder: an attack of 100 takes 110.
constexpr float kFireFactor = 1.1f;
}  // namespace

NavalBattleManager* ShipObject::battleManager() const {
  return battle_ ? battle_ : NavalBattleManager::navalBattleManager;
}

float ShipObject::Now() const {
  NavalBattleManager* manager = battleManager();
  return manager ? manager->clock() : now_;
}

void ShipObject::Spawn(bool mine, const ShipInfo& info) {
  shipInfo = info;
  isMine = mine;
  isDead = false;
  willDead = false;
  active = true;
  hpBar.active = true;
  hpBar.SetHp(info.hp);
  SetInterval(info.speed);
  scale = mine ? 1.0f : 0.7f;
  from_ = {mine ? -18.0f : 18.0f, mine ? -0.67f : 1.05f, 0};
  // With start and goal equal, Position gives the edge point whatever the time, so Move starts
  // from there and not from an old path.
  goal_ = from_;
  moveStart_ = Now();
  Move({mine ? -3.6f : 5.5f, from_.y, 0});
  if (!mine) goFire = false;
}

void ShipObject::Move(engine::Vec3 goalPos) {
  from_ = Position(Now());
  goal_ = goalPos;
  moveStart_ = Now() + kMoveDelay;
  trigger = "Move";
  triggerAt = Now();
}

engine::Vec3 ShipObject::Position(float now) const {
  // At 1.65 seconds after spawning, t is (1.65 - 1) / 1.3 = 0.5, so the player's ship is halfway,
  // at x = -10.8.
  const float t = std::clamp((now - moveStart_) / kMoveTime, 0.0f, 1.0f);
  return {from_.x + (goal_.x - from_.x) * t, from_.y + (goal_.y - from_.y) * t, 0};
}

void ShipObject::SetInterval(float speed) {
  // A ship without speed never fires rather than firing every frame.
  shootingInterval = speed > 0 ? 1.0f / speed : 1e9f;
}

void ShipObject::StartBattle(ShipObject& enemyShip) {
  nowTarget = &enemyShip;
  trigger = "Stop";
  triggerAt = Now();
  battling_ = true;
  nextAttackTime_ = Now();
  arrowsLeft_ = 0;
}

void ShipObject::StopBattle() {
  battling_ = false;
  arrowsLeft_ = 0;
}

void ShipObject::FireArrow(bool fire, float now) {
  NavalArrowManager* arrows = NavalArrowManager::Instance();
  if (!arrows) return;
  NavalArrow* arrow = arrows->GetArrow();
  std::uniform_int_distribution<int> num(1, 5);
  engine::Vec3 spread = arrows->GetRandomPosition();
  // The arrow lands around its target, spread as the pool's random point around its place.
  engine::Vec3 at = nowTarget ? nowTarget->Position(now) : Position(now);
  // The random point already includes defaultPosition; taking it off leaves an offset of at most
  // 0.8 sideways and 0.5 up or down.
  at.x += (spread.x - arrows->defaultPosition.x) * 0.8f;
  at.y += (spread.y - arrows->defaultPosition.y) * 0.5f;
  arrow->Spawn(at, num(arrows->random()), fire, isMine, now);
}

void ShipObject::Step(float now, int64_t frame, float deltaTime) {
  now_ = now;
  frame_ = frame;
  hpBar.Step(now, deltaTime);
  if (!battling_) return;
  if (arrowsLeft_ > 0) {
    if (frame < nextArrowFrame_) return;
    FireArrow(volleyFire_, now);
    nextArrowFrame_ = frame + 2;
    // Added to the planned time, not to now, so a late frame does not push back the volleys after
    // it.
    if (--arrowsLeft_ == 0) nextAttackTime_ += shootingInterval;
    return;
  }
  if (!nowTarget || !nowTarget->CanDamage() || !CanDamage()) {
    battling_ = false;
    return;
  }
  if (!(now > nextAttackTime_)) return;
  NavalBattleManager* manager = battleManager();
  // Held for the whole volley, so switching isFireOn midway does not mix arrow kinds.
  volleyFire_ = manager && manager->isFireOn && isMine;
  Attack(*nowTarget, volleyFire_, 1);
  ++volleys;
  arrowsLeft_ = kArrowsPerVolley;
  FireArrow(volleyFire_, now);
  nextArrowFrame_ = frame + 2;
  --arrowsLeft_;
}

bool ShipObject::Attack(ShipObject& shipObject, bool isFireArrow, float attackMultiplier) {
  if (!shipObject.CanDamage()) return false;
  NavalBattle_ActionData data;
  data.targetShip = &shipObject;
  data.actionShip = this;
  data.isFireArrow = isFireArrow;
  const float value = shipInfo.atk * attackMultiplier;
  data.targetChangedHealthPowerValue = isFireArrow ? -kFireFactor * value : -value;
  shipObject.GetDamage(data);
  return true;
}

void ShipObject::GetDamage(const NavalBattle_ActionData& actionData) {
  if (!CanDamage()) return;
  // Drops the fraction toward zero, so -110.9 takes 110.
  const float amount = std::trunc(actionData.targetChangedHealthPowerValue);
  // Marked at the shot, before the arrows land; HP of exactly 0 counts as dead.
  if (hpBar.nowHp + amount <= 0) willDead = true;
  E_Arrow kind = isMine ? E_Arrow::enemyArrow
                        : (actionData.isFireArrow ? E_Arrow::myFireArrow : E_Arrow::myArrow);
  const float delay = NavalArrowManager::GetArrowDelay(kind);
  ChangeHp(amount, delay);
  IEDelayDamage(delay, kind);
}

void ShipObject::ChangeHp(float amount, float delay) {
  hpBar.ChangeHp(hpBar.nowHp + amount, delay);
  if (hpBar.nowHp <= 0) Dead(delay);
}

void ShipObject::IEDelayDamage(float delay, E_Arrow nowArrow) {
  NavalBattleManager* manager = battleManager();
  if (!manager) return;
  manager->After(delay, DamageOwner(), [this, nowArrow] {
    if (nowArrow == E_Arrow::myFireArrow && !goFire) goFire = true;
    if (!CanDamage()) return;
    lastDamageAt = Now();
    ++damageCount;
    if (NavalBattleManager* m = battleManager()) m->GetDamageCards();
  });
}

void ShipObject::Dead(float delay) {
  NavalBattleManager* manager = battleManager();
  if (!manager) return;
  manager->isFireOn = false;
  manager->After(delay, DeadOwner(), [this] {
    trigger = "Dead";
    triggerAt = Now();
    NavalBattleManager* m = battleManager();
    // For an enemy this already orders the next one, while the sinking ship stays on the field 1.5
    // seconds more.
    if (m) m->DeadListener(isMine);
    if (m) m->After(1.5f, DeadOwner(), [this] { Hide(); });
  });
}

void ShipObject::Hide() {
  // A hidden ship's routines stop with it.
  StopBattle();
  active = false;
  hpBar.active = false;
  if (NavalBattleManager* manager = battleManager()) {
    // Otherwise a hide left over from an old sinking could remove the ship after StageStart has
    // spawned it again.
    manager->CancelOwner(DamageOwner());
    manager->CancelOwner(DeadOwner());
  }
}
