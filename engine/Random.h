#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one shared random source of the game. Tests seed it so draws repeat.
class Random {
 public:
  // Integer in [lo, hi); lo when hi <= lo.
  static int Range(int lo, int hi);
  // Float in [lo, hi] (both ends possible).
  static float Range(float lo, float hi);
  // Float in [0, 1], both ends included.
  static float Value();
  static void Seed(uint64_t seed);
  static std::mt19937_64& Engine();
};

}  // namespace engine
