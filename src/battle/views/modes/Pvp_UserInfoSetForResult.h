#pragma once

#include <memory>

#include "battle/views/modes/Pvp_UserInfo.h"
#include "engine/Component.h"

class ScreenBuilder;
namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

// A duel player's line on the result panel: face, level, name, rank and score with the
// speech line and what the duel added to score, leaderboard and rank.
class Pvp_UserInfoSetForResult : public engine::Component {
 public:
  // Faces come from the first rows of the card list.
  static constexpr int kFaceRows = 4;

  engine::Image* imgFace = nullptr;
  engine::Text* textLv = nullptr;
  engine::Text* textUserName = nullptr;
  engine::Text* textRank = nullptr;
  engine::Text* textScore = nullptr;
  engine::Text* textSpeech = nullptr;
  engine::Text* textPlusScore = nullptr;
  engine::Text* textPlusLeaderboard = nullptr;
  engine::Text* textPlusRank = nullptr;

  void Build(ScreenBuilder& ui);
  // Shows the player given, with the line it says on a win or a loss.
  void SetUser(const Pvp_UserInfo& userInfo, bool isWin);
  // The face of a duel player's face number (the ready panel shows it too); null without cards.
  static std::shared_ptr<const engine::Sprite> FaceOf(int faceIdx);
};
