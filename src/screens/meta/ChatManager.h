#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "services/ChatClient.h"
#include "services/IChatClientListener.h"

class ScreenBuilder;
namespace engine {
class InputField;
class Text;
}  // namespace engine

// A bare chat for trying the chat channel by hand, apart from the game's
// own chat: connects to the test channel "Channel 001", writes what happens
// and every received line to its output text, and sends its input field's
// text when editing ends. Nothing else in the game uses it.
class ChatManager : public engine::Component, public IChatClientListener {
 public:
  static constexpr const char* kChannel = "Channel 001";

  engine::Text* textOutput = nullptr;
  engine::InputField* inputField = nullptr;
  std::unique_ptr<ChatClient> chatClient;
  std::string userName;

  void Build(ScreenBuilder& ui);
  // Publishes the field's text and clears the field, when the client can chat.
  void OnEndEdit(const std::string& text);

  void OnConnected() override;
  void OnDisconnected() override;
  void OnGetMessages(const std::string& channel, const std::vector<std::string>& messages) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void AddLine(const std::string& line);

  bool loggedFirst_ = false;
};
