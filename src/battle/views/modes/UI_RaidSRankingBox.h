#pragma once

#include "engine/Component.h"
#include "player/RaidRankInfo.h"

class ScreenBuilder;
namespace engine {
class Image;
class Text;
}  // namespace engine

// One row of the raid's world ranking: portrait, rank (the first three carry their own mark),
// the player's name shown as written, and the score.
class UI_RaidSRankingBox : public engine::Component {
 public:
  static constexpr float kHeight = 96;

  engine::Image* imgFace = nullptr;
  engine::Image* imgRankForTop = nullptr;
  engine::Image* imgBackground = nullptr;
  engine::Text* textRank = nullptr;
  engine::Text* textName = nullptr;
  engine::Text* textScore = nullptr;
  RaidRankInfo nowInfo;

  void Build(ScreenBuilder& ui);
  void Set(const RaidRankInfo& info);
};
