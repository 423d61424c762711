#pragma once

#include <cstdint>
#include <string>

namespace backend {

// One event of a watch or a chat subscription, in the shape of a
// server-sent event: its name ("value", "message"), its data (JSON text)
// and, for chat messages, the message's sequence number in its channel.
struct StreamEvent {
  std::string name;
  std::string data;
  std::int64_t id = 0;
};

}  // namespace backend
