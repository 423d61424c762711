#pragma once

#include <vector>

#include "engine/Component.h"

class ChatData;
class ScreenBuilder;
namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

// One line of the large chat panel: a player's line with the sender's face,
// rank label and name, or a system line in red (an alert) or orange. Rows
// are placed from the bottom of the list; each new line lifts the older
// ones.
class UI_ChatItem : public engine::Component {
 public:
  static constexpr float kHeight = 145;

  std::vector<engine::GameObject*> goOnNormalChat;
  engine::Image* imgIllust = nullptr;
  engine::Text* textName = nullptr;
  engine::Text* textMessage = nullptr;
  engine::Transform* rt = nullptr;

  void Build(ScreenBuilder& ui);

  void SetMessage(const ChatData& chat);
  void SetDefaultPos();
  void AddPos(float y);
  float nowYPos() const;
  // The rank label of a player line: text 99038 with the rank, 99043 for 0.
  static std::string RankLabel(int rank);
};
