#pragma once

#include "battle/views/modes/Pvp_UserInfo.h"
#include "engine/Component.h"

class ScreenBuilder;
namespace engine {
class Image;
class Text;
}  // namespace engine

// A duel player's panel: face, level, name, rank, score, a speech line and an HP gauge that
// slides to its new share over half a second.
class Pvp_UserInfoSet : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.5f;

  engine::Image* imgFace = nullptr;
  engine::Text* textLv = nullptr;
  engine::Text* textUserName = nullptr;
  engine::Text* textRank = nullptr;
  engine::Text* textScore = nullptr;
  engine::Text* textSpeech = nullptr;
  engine::Image* hpFilled = nullptr;
  engine::Image* hpFrame = nullptr;
  float changeTime = 0.5f;

  void Build(ScreenBuilder& ui);

  void SetUserPreview(const Pvp_UserInfo&) {}
  void SetUser(const Pvp_UserInfo& userInfo);
  void SetHp(float targetHp);
  void SetHpFilled(float targetHp);
  bool sliding() const { return static_cast<bool>(routine_); }

 private:
  engine::Routine CorHpminL(float targetHp);
  engine::RoutineHandle routine_;
};
