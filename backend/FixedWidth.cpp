/*
 * Appends and reads whole numbers lowest byte first, so 0x0102 in two bytes is stored as 02 01;
 * widths go up to 8.
 */
#include "backend/FixedWidth.h"

namespace backend {

void FixedWidth::Put(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint64_t FixedWidth::Get(const std::string& in, std::size_t at, int bytes) {
  std::uint64_t value = 0;
  for (int i = 0; i < bytes; ++i) {
    // Through unsigned char first: where char is signed, a byte from 0x80 up would otherwise
    // spread ones over the higher bytes.
    value |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  }
  return value;
}

}  // namespace backend
