#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace DatabaseSkill {
class SkillData;
}

// A hero skill's projectile: its front flies from where it was fired towards the enemies at a
// speed that is the battle's data, and each frame strikes at most one target it has passed, up
// to the row's collision count and until the front passes the row's reach. Targets are card
// ids; a card that can no longer take damage (or has left the field) is dropped unhit. It ends
// when its life is up.
class SkillProjectile {
 public:
  // Answers whether a card id can take damage now, and its x.
  struct Field {
    std::function<bool(int)> canDamage;
    std::function<float(int)> positionOf;
  };

  std::shared_ptr<DatabaseSkill::SkillData> data;
  int actionCardId = 0;
  int level = 0;
  int collidedCount = 0;
  int maxCollidedCount = 0;
  bool isCheckingEnemy = false;
  bool isCheckingRange = false;
  bool active = false;
  float range = 0;
  float frontX = 0;
  float y = 0;
  float speed = 0;
  float endAt = 0;
  std::vector<int> targets;

  void Set(std::shared_ptr<DatabaseSkill::SkillData> row, std::vector<int> targetIds,
           int actionCard, int cardLevel);
  // Moves the front and returns the id struck this frame, or 0.
  int Step(float deltaTime, const Field& field);
  int IsCollidedWithNew(const Field& field);
  bool IsEndRange() const { return range < frontX; }
  bool IsEndCollisionCount() const { return collidedCount >= maxCollidedCount; }
  void OnCollisionWithEnemy();
  void OnEndRange();
  void OnEndCollisionCount() { isCheckingEnemy = false; }
};
