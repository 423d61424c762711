/*
 * Advances a skill's front along x and picks the targets it passes, one a step. Set loads the row
 * and targets but leaves active, frontX and speed to the caller. Step only returns the id struck;
 * the caller reports the hit through OnCollisionWithEnemy, which ends the search at the collision
 * limit.
 */
#include "battle/rules/shared/SkillProjectile.h"

#include <algorithm>

#include "data/DatabaseSkill/SkillData.h"

void SkillProjectile::Set(std::shared_ptr<DatabaseSkill::SkillData> row, std::vector<int> targetIds,
                          int actionCard, int cardLevel) {
  isCheckingEnemy = true;
  isCheckingRange = true;
  range = row ? static_cast<float>(row->effect_range) : 0;
  maxCollidedCount = row ? row->collision_count : 0;
  // Moved only after the range and count are read, since the move empties row.
  data = std::move(row);
  targets = std::move(targetIds);
  collidedCount = 0;
  actionCardId = actionCard;
  level = cardLevel;
}

int SkillProjectile::Step(float deltaTime, const Field& field) {
  if (!active) return 0;
  frontX += speed * deltaTime;
  // Tested before the targets, so the step that passes the reach strikes nothing.
  if (isCheckingRange && IsEndRange()) {
    OnEndRange();
    return 0;
  }
  if (!isCheckingEnemy) return 0;
  return IsCollidedWithNew(field);
}

// Picks the passed target with the lowest x. With the front at 5 and targets at 3, 4 and 9, the
// one at 3 is struck now and the one at 4 is left for the next step. As 0 means no hit, card ids
// must not be 0.
int SkillProjectile::IsCollidedWithNew(const Field& field) {
  int candidate = 0;
  float candidateX = 0;
  int ahead = 0;
  for (size_t k = 0; k < targets.size();) {
    const int id = targets[k];
    if (!field.canDamage(id)) {
      targets.erase(targets.begin() + static_cast<long>(k));
      continue;
    }
    const float x = field.positionOf(id);
    if (x < frontX) {
      if (candidate == 0 || x < candidateX) {
        candidate = id;
        candidateX = x;
      }
    } else {
      ++ahead;
    }
    ++k;
  }
  if (ahead == 0) isCheckingEnemy = false;
  if (candidate != 0) std::erase(targets, candidate);
  return candidate;
}

void SkillProjectile::OnCollisionWithEnemy() {
  ++collidedCount;
  if (IsEndCollisionCount()) OnEndCollisionCount();
}

void SkillProjectile::OnEndRange() {
  isCheckingEnemy = false;
  isCheckingRange = false;
}
