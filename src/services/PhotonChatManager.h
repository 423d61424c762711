#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "services/ChatClient.h"
#include "services/ChatData.h"
#include "services/IChatClientListener.h"

// The world chat of the stage scene: one channel per save slot
// ("orvendel{0}"), kept connected by a routine, the player's lines under a
// flood limit, system announcements, and every received message handed to
// the chat widgets of the left navigation bar. Sent lines also go to the
// chat log. Received names and messages are kept as
// written; the chat labels show them as plain text, never as markup.
class PhotonChatManager : public engine::Component, public IChatClientListener {
 public:
  static constexpr std::size_t kMaxCharacters = 40;
  // The large panel keeps at most 50 rows, so no more wait for it.
  static constexpr std::size_t kQueueLimit = 50;
  static constexpr float kFloodWindow = 10;
  static constexpr float kMuteTime = 180;
  static constexpr float kKeepAliveInterval = 15;

  static inline PhotonChatManager* Instance = nullptr;

  std::unique_ptr<ChatClient> chatClient;
  std::string userName;
  std::string currentChannelName;
  bool isChatConnected = false;
  // Messages received while the large panel is hidden, oldest first.
  std::deque<ChatData> queue;
  float endPlateredStopTime = 0;
  std::vector<float> chattimes;  // five send times, made on first use

  void StartChat();
  bool IsLogin() const;
  void SetLogin();
  void SendMessageToServer(const std::string& text);
  void SendMessageToServerBySystem(const std::string& text, bool isAlert);
  void AddLocalSystemMessage(const std::string& str, bool isAlert);
  void SetMessage(const ChatData& cui);
  void SetMessage(const std::string& msg);
  // The large panel takes what waited for it when it opens.
  std::vector<ChatData> TakeQueued();

  void OnConnected() override;
  void OnDisconnected() override;
  void OnGetMessages(const std::string& channel, const std::vector<std::string>& messages) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine IEKeepAlive();
  void Publish(const ChatData& chat, int logType);

  engine::RoutineHandle keepAlive_;
};
