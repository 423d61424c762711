#pragma once

#include <cstdint>

namespace backend {

// Each save slot ("server") of the game is a separate game with its own
// database instance: slot 2 uses instance 2, every other slot instance 1.
// Mail, rankings and nicknames are kept per instance the same way.
class SaveSlots {
 public:
  static int InstanceOf(std::int64_t server) { return server == 2 ? 2 : 1; }
};

}  // namespace backend
