#pragma once

#include <memory>
#include <string>

#include "services/BackendStream.h"
#include "services/BackendTransport.h"
#include "services/IChatClientListener.h"
#include "services/MainThreadQueue.h"

// A client of the back end's chat channels, as the signed-in user of the
// token. What the back end answers and sends is held until the owner calls
// Service (once a frame); the listener's callbacks run inside it. A channel
// sends its recent history first, then every new message, in one order for
// all subscribers.
class ChatClient {
 public:
  enum class State { Idle, Connecting, Connected, Disconnected };

  ChatClient(std::shared_ptr<BackendTransport> transport, std::string token,
             IChatClientListener& listener);
  ~ChatClient();
  ChatClient(const ChatClient&) = delete;
  ChatClient& operator=(const ChatClient&) = delete;

  // Checks the session with the back end; OnConnected or OnDisconnected.
  void Connect(const std::string& userId);
  bool CanChat() const { return state_ == State::Connected; }
  State state() const { return state_; }
  // The back end sends a fixed history (48 messages).
  void Subscribe(const std::string& channel);
  // messageJson: the message's JSON text. The back end stamps the sender.
  void Publish(const std::string& channel, const std::string& messageJson);
  void Service();
  void Disconnect();

 private:
  void Lost();

  std::shared_ptr<BackendTransport> transport_;
  std::string token_;
  IChatClientListener& listener_;
  std::shared_ptr<MainThreadQueue> inbox_ = std::make_shared<MainThreadQueue>();
  std::shared_ptr<BackendStream> stream_;
  State state_ = State::Idle;
};
