#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace backend {

// Settings of one Service. Tests set the clock; the sizes have the values
// the game relies on.
struct ServiceOptions {
  // Milliseconds since 1970 UTC; empty means the system clock.
  std::function<std::int64_t()> nowMillis;
  // Entries in the top list of each ranking reply.
  std::size_t topListSize = 100;
  // Messages a new chat subscriber receives first.
  std::size_t chatHistory = 48;
  // Events a watcher or subscriber may fall behind before it is closed.
  std::size_t subscriptionCapacity = 1024;
};

}  // namespace backend
