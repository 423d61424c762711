#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace backend {

// Whole numbers as little-endian bytes of a fixed width, the one way the
// change log and its records write their lengths, counts and values, so a
// file written on one machine reads the same on another.
class FixedWidth {
 public:
  static void Put(std::string& out, std::uint64_t value, int bytes);
  // The number at `at`; the bytes must be there.
  static std::uint64_t Get(const std::string& in, std::size_t at, int bytes);
};

}  // namespace backend
