#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/Storage.h"
#include "backend/Subscription.h"

namespace backend {

// The world chat: one channel per save slot ("orvendel1", "orvendel2", ...).
// A published message is stamped with the sender's user id (the one its
// token proves, whatever "uid" it carried), numbered, stored with the last
// messages of the channel and handed to every subscriber in the same order.
// A new subscriber first receives the channel's last messages (48 by
// default), oldest first. The history survives a restart.
class ChatChannels {
 public:
  ChatChannels(Storage& storage, std::size_t historySize, std::size_t subscriptionCapacity);

  static bool IsChannel(const std::string& name);
  // Returns {"seq", "message"} with the stamped message
  // {"uid", "name", "rank", "face_path", "msg"}.
  nlohmann::json Publish(const std::string& uid, const std::string& channel,
                         const nlohmann::json& message, std::int64_t now);
  std::shared_ptr<Subscription> Subscribe(const std::string& channel);
  // Reloads the histories after a user's messages were erased.
  void Forget(const std::string& uid);
  static void Erase(SqlTransaction& tx, const std::string& uid);
  void CloseAll();

 private:
  struct Channel {
    std::int64_t nextSeq = 1;
    std::deque<StreamEvent> history;
    std::vector<std::weak_ptr<Subscription>> subscribers;
  };
  Channel& Open(const std::string& name);
  void LoadHistory(const std::string& name, Channel& channel);

  Storage& storage_;
  std::size_t historySize_;
  std::size_t subscriptionCapacity_;
  std::unordered_map<std::string, Channel> channels_;
};

}  // namespace backend
