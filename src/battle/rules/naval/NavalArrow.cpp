/*
 * Times one arrow's flight: Spawn fixes the landing moment from its kind, and Progress turns the
 * clock into a share of it.
 */
#include "battle/rules/naval/NavalArrow.h"

#include <algorithm>

#include "battle/rules/naval/NavalArrowManager.h"

void NavalArrow::Spawn(engine::Vec3 at, int num, bool fire, bool mine, float now) {
  position = at;
  trArrow = at;
  aniNum = num;
  isFireArrow = fire;
  isMyArrow = mine;
  active = true;
  spawnedAt = now;
  E_Arrow kind = !mine ? E_Arrow::enemyArrow : (fire ? E_Arrow::myFireArrow : E_Arrow::myArrow);
  returnAt = now + NavalArrowManager::GetArrowDelay(kind);
}

float NavalArrow::Progress(float now) const {
  const float flight = returnAt - spawnedAt;
  // An arrow never spawned has both times at 0 and reads as landed.
  if (flight <= 0) return 1;
  return std::clamp((now - spawnedAt) / flight, 0.0f, 1.0f);
}
