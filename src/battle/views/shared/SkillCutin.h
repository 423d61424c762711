#pragma once

#include <string>

// One skill cut-in overlay: the firing card's picture flashed across the field, with the
// skill's title for a leader's skill. Its waits are fixed seconds that do not follow the
// battle speed: the picture shows 0.34 s (0.6 s for the enemy side), then the overlay 0.53 s
// more. Showing again restarts it; Stop hides it at once. The field draws what it holds.
class SkillCutin {
 public:
  static constexpr float kIllustTime = 0.34f;
  static constexpr float kEnemyIllustTime = 0.6f;
  static constexpr float kFadeTime = 0.53f;

  void Show(const std::string& picture, int leaderType, int order, float now);
  void ShowDefault(const std::string& picture, bool isMyCard, float now);
  void Stop();
  // Moves the hide steps along the clock (unscaled seconds).
  void Step(float now);

  bool visible() const { return visible_; }
  bool illustVisible() const { return illustVisible_; }
  bool titleVisible() const { return titleVisible_; }
  const std::string& picture() const { return picture_; }
  int order() const { return order_; }
  bool isMyCard() const { return isMyCard_; }
  float shownAt() const { return shownAt_; }
  // Horizontal scale: negative for the mirrored enemy side.
  float scaleX = 1;
  float scale = 1;

 private:
  void Start(float illustTime, float now);

  bool visible_ = false;
  bool illustVisible_ = false;
  bool titleVisible_ = false;
  bool isMyCard_ = true;
  std::string picture_;
  int order_ = 0;
  float shownAt_ = 0;
  float illustUntil_ = 0;
  float hideAt_ = 0;
};
