#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one shared random source of the game, and the same draws from a source of the caller's
// (rules that are handed their source take it explicitly). Tests seed it so draws repeat.
class Random {
 public:
  using Source = std::mt19937_64;

  // Integer in [lo, hi); lo when hi <= lo.
  static int Range(int lo, int hi);
  // Float in [lo, hi] (both ends possible).
  static float Range(float lo, float hi);
  // Float in [0, 1], both ends included.
  static float Value();
  static void Seed(uint64_t seed);
  static std::mt19937_64& Engine();

  // The same draws from a given source.
  static int Range(Source& source, int lo, int hi);
  static float Range(Source& source, float lo, float hi);
  static float Value(Source& source);
};

}  // namespace engine
