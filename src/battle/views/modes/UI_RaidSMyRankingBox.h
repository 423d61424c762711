#pragma once

#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

// The raid tab's own ranking row: the player's portrait, rank, best score and the reward of
// that rank, or dashes while there is none.
class UI_RaidSMyRankingBox {
 public:
  static constexpr int kRankText = 40101;
  static constexpr int kScoreText = 40102;

  engine::Image* imgFace = nullptr;
  engine::Text* textRank = nullptr;
  engine::Text* textMaxScore = nullptr;
  engine::Text* textRewardCount = nullptr;
  engine::Image* imgReward = nullptr;

  void Set(int rank, const std::string& maxScore, int reward);
};
