/*
 * Draws integers and floats from a Mersenne Twister: the overloads without a source pass the
 * shared engine to those that take one, so both follow the same rules.
 */
#include "engine/Random.h"

namespace engine {

std::mt19937_64& Random::Engine() {
  static std::mt19937_64 engine{std::random_device{}()};
  return engine;
}

void Random::Seed(uint64_t seed) { Engine().seed(seed); }

int Random::Range(int lo, int hi) { return Range(Engine(), lo, hi); }

float Random::Value() { return Value(Engine()); }

float Random::Range(float lo, float hi) { return Range(Engine(), lo, hi); }

int Random::Range(Source& source, int lo, int hi) {
  // The distribution includes both ends and needs lo <= hi - 1, so an empty range returns before
  // drawing and leaves the source unadvanced. Range(0, 3) draws 0, 1 or 2.
  if (hi <= lo) return lo;
  std::uniform_int_distribution<int> dist(lo, hi - 1);
  return dist(source);
}

float Random::Value(Source& source) {
  // 2^24 + 1 steps so both 0 and 1 can come out, in single precision.
  constexpr uint64_t kSteps = (1u << 24);
  std::uniform_int_distribution<uint64_t> dist(0, kSteps);
  return static_cast<float>(dist(source)) / static_cast<float>(kSteps);
}

float Random::Range(Source& source, float lo, float hi) {
  return lo + (hi - lo) * Value(source);
}

}  // namespace engine
