#pragma once

#include <string>
#include <vector>

// What a chat client tells its owner, from inside ChatClient::Service.
class IChatClientListener {
 public:
  virtual ~IChatClientListener() = default;
  virtual void OnConnected() = 0;
  virtual void OnDisconnected() = 0;
  // The messages (JSON texts) received on a channel, in channel order.
  virtual void OnGetMessages(const std::string& channel,
                             const std::vector<std::string>& messages) = 0;
};
