/*
 * Keeps arrows in two lists of raw pointers, waiting and flying, while owned_ keeps the objects
 * alive and in place as it grows. GetArrow moves one to the flying list, the caller gives it a
 * landing time with Spawn, and Step reports and returns those whose time has come.
 */
#include "battle/rules/naval/NavalArrowManager.h"

#include <algorithm>

NavalArrowManager::NavalArrowManager() {
  instance_ = this;
}

NavalArrowManager::~NavalArrowManager() {
  if (instance_ == this) instance_ = nullptr;
}

// Ships delay their damage by the same value, so a change here moves the impact and the HP loss
// together.
float NavalArrowManager::GetArrowDelay(E_Arrow type) {
  switch (type) {
    case E_Arrow::myArrow: return 0.52f;
    case E_Arrow::myFireArrow: return 0.47f;
    case E_Arrow::enemyArrow: return 0.6f;
  }
  return 0.52f;
}

void NavalArrowManager::InstantiateArrow(int count) {
  for (int k = 0; k < count; ++k) {
    owned_.push_back(std::make_unique<NavalArrow>());
    arrowInAvailable.push_back(owned_.back().get());
  }
}

NavalArrow* NavalArrowManager::GetArrow() {
  if (arrowInAvailable.empty()) InstantiateArrow(5);
  NavalArrow* arrow = arrowInAvailable.front();
  arrowInAvailable.erase(arrowInAvailable.begin());
  arrowInBattle.push_back(arrow);
  arrow->active = true;
  return arrow;
}

void NavalArrowManager::ReturnArrow(NavalArrow& arrow) {
  auto it = std::find(arrowInBattle.begin(), arrowInBattle.end(), &arrow);
  if (it == arrowInBattle.end()) return;  // already back: an arrow is pooled once
  arrowInBattle.erase(it);
  arrow.active = false;
  arrowInAvailable.push_back(&arrow);
}

void NavalArrowManager::ReturnAll() {
  while (!arrowInBattle.empty()) ReturnArrow(*arrowInBattle.back());
}

engine::Vec3 NavalArrowManager::GetRandomPosition() {
  // A point inside the unit sphere, drawn by rejection so it is spread evenly.
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  // About half of the cube's points pass, so roughly two draws are needed.
  for (;;) {
    float x = unit(random_), y = unit(random_), z = unit(random_);
    if (x * x + y * y + z * z <= 1.0f)
      return {defaultPosition.x + x, defaultPosition.y + y, defaultPosition.z + z};
  }
}

void NavalArrowManager::Step(float now) {
  for (size_t k = 0; k < arrowInBattle.size();) {
    NavalArrow* arrow = arrowInBattle[k];
    if (arrow->returnAt > now) {
      ++k;
      continue;
    }
    if (landing_) landing_(*arrow);
    // k stays put, as ReturnArrow erases this entry and the next one slides into its place.
    ReturnArrow(*arrow);
  }
}
