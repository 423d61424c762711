#pragma once

#include <vector>

// A ship's HP bar: the red fill jumps to the new share once the hit lands, and the white bar
// behind it trails there at a fixed speed. Plain data stepped by the naval battle's clock; the
// field draws `redRate` and `displayPercentage`.
class Naval_HpBar {
 public:
  float maxHp = 1000;
  float nowHp = 1000;
  // The trailing white bar's fill, 0 to 1.
  float displayPercentage = 1;
  // The red bar's fill, 0 to 1.
  float redRate = 1;
  bool active = true;
  bool highlighted = false;

  void Init(float hp);
  void SetHp(float hp);
  // The bar's HP becomes resultHp (not below 0); the fills follow after `delay` seconds.
  void ChangeHp(float resultHp, float delay);
  void SetBar(float rate, bool isWhite);
  float GetHpAnimatingTime() const;
  void SetSortingOrder(bool isHighlighted) { highlighted = isHighlighted; }
  // Base and fill orders for drawing.
  int baseOrder() const { return highlighted ? 4 : 1; }
  int fillOrder() const { return highlighted ? 5 : 2; }
  void StopCoroutineAllNow();

  // One frame: the fills of landed hits, then the white bar's move.
  void Step(float now, float deltaTime);
  bool whiteMoving() const { return whiteMoving_; }

 private:
  float Rate() const;
  static float Speed();
  void StartWhite(float goal);

  float now_ = 0;
  std::vector<float> pendingAt_;
  bool whiteMoving_ = false;
  float whiteGoal_ = 1;
};
