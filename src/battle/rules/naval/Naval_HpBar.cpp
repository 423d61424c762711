/*
 * Animates a bar whose HP and fills run apart: nowHp changes as soon as ChangeHp is called, while
 * the fills wait in pendingAt_ until Step reaches the landing time. Step must run each frame, as
 * it also supplies the time that delays count from.
 */
#include "battle/rules/naval/Naval_HpBar.h"

#include <algorithm>
#include <cmath>

#include "data/GameConfig.h"

void Naval_HpBar::Init(float hp) {
  SetHp(hp);
}

void Naval_HpBar::SetHp(float hp) {
  maxHp = hp;
  nowHp = hp;
  // Hits queued for the old HP must not move the refilled bar.
  pendingAt_.clear();
  whiteMoving_ = false;
  SetBar(1, true);
  SetBar(1, false);
}

float Naval_HpBar::Rate() const {
  // A bar of no size reads as empty rather than dividing by zero.
  if (maxHp <= 0) return 0;
  return std::clamp(nowHp / maxHp, 0.0f, 1.0f);
}

float Naval_HpBar::Speed() {
  const float speed = GameConfig::Exists() ? GameConfig::Instance()->hpBarChangeSpeed
                                           : GameConfig().hpBarChangeSpeed;
  return speed * 0.2f;
}

void Naval_HpBar::ChangeHp(float resultHp, float delay) {
  nowHp = resultHp <= 0 ? 0 : resultHp;
  if (active) pendingAt_.push_back(now_ + delay);
}

void Naval_HpBar::SetBar(float rate, bool isWhite) {
  if (isWhite) {
    displayPercentage = rate;
  } else {
    redRate = rate;
  }
}

float Naval_HpBar::GetHpAnimatingTime() const {
  const float speed = Speed();
  if (speed <= 0) return 0;
  // From a full white bar to a rate of 0.8 at 0.1 per second this gives 2 seconds.
  return std::fabs(displayPercentage - Rate()) / speed;
}

void Naval_HpBar::StopCoroutineAllNow() {
  pendingAt_.clear();
  whiteMoving_ = false;
  SetBar(0, true);
  SetBar(0, false);
}

void Naval_HpBar::StartWhite(float goal) {
  whiteGoal_ = goal;
  whiteMoving_ = true;
}

void Naval_HpBar::Step(float now, float deltaTime) {
  now_ = now;
  for (size_t k = 0; k < pendingAt_.size();) {
    if (pendingAt_[k] > now) {
      ++k;
      continue;
    }
    pendingAt_.erase(pendingAt_.begin() + static_cast<std::ptrdiff_t>(k));
    // The rate is read at landing, so it includes hits still in flight: with 1000 HP and two hits
    // of 100 under way, the first landing already shows 0.8.
    const float rate = Rate();
    SetBar(rate, false);
    StartWhite(rate);
  }
  if (!whiteMoving_) return;
  float speed = Speed();
  if (whiteGoal_ < displayPercentage) speed = -speed;
  displayPercentage += speed * deltaTime;
  // A speed of zero would never arrive: the bar jumps instead.
  if (speed == 0 || (speed > 0 && displayPercentage >= whiteGoal_) ||
      (speed < 0 && displayPercentage <= whiteGoal_)) {
    displayPercentage = whiteGoal_;
    whiteMoving_ = false;
  }
}
