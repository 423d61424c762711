#pragma once

#include "engine/Component.h"

class ChatData;
class ScreenBuilder;
namespace engine {
class Text;
}

// The left bar's one-line chat ticker: the latest message with its sender's
// name in the colour of the sender's rank, or a system line in red or orange.
class UI_ChatSmallBox : public engine::Component {
 public:
  engine::Text* textName = nullptr;
  engine::Text* textMsg = nullptr;

  void Build(ScreenBuilder& ui);
  // A clearing record (rank -1) is ignored.
  void SetMessage(const ChatData& chat);
};
