/*
 * Times one overlay by two deadlines: Start sets both, then Step drops the picture at the first
 * and everything at the second.
 */
#include "battle/views/shared/SkillCutin.h"

void SkillCutin::Start(float illustTime, float now) {
  visible_ = true;
  illustVisible_ = true;
  shownAt_ = now;
  illustUntil_ = now + illustTime;
  // Shown at 10 for the player's side, the picture ends at 10.34 and the overlay at 10.87.
  hideAt_ = illustUntil_ + kFadeTime;
}

void SkillCutin::Show(const std::string& picture, int /*leaderType*/, int order, float now) {
  picture_ = picture;
  order_ = order;
  isMyCard_ = true;
  titleVisible_ = true;
  Start(kIllustTime, now);
}

void SkillCutin::ShowDefault(const std::string& picture, bool isMyCard, float now) {
  picture_ = picture;
  isMyCard_ = isMyCard;
  titleVisible_ = false;
  Start(isMyCard ? kIllustTime : kEnemyIllustTime, now);
}

void SkillCutin::Stop() {
  visible_ = false;
  illustVisible_ = false;
  titleVisible_ = false;
}

void SkillCutin::Step(float now) {
  if (!visible_) return;
  if (illustVisible_ && now >= illustUntil_) illustVisible_ = false;
  if (now >= hideAt_) Stop();
}
