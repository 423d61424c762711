// Fuzz target: big integers from their byte form, their Base64 text and
// their decimal text. Each form read must write back to the same value.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/BigInteger.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> bytes(data, data + size);
  BigInteger fromBytes = BigInteger::FromByteArray(bytes);
  if (!(BigInteger::FromByteArray(fromBytes.ToByteArray()) == fromBytes)) __builtin_trap();
  if (!(BigInteger::Parse(fromBytes.ToString()) == fromBytes)) __builtin_trap();

  std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (std::optional<BigInteger> fromBase64 = BigInteger::FromBase64(text, &error)) {
    std::optional<BigInteger> again = BigInteger::FromBase64(fromBase64->ToBase64(), &error);
    if (!again || !(*again == *fromBase64)) __builtin_trap();
  }
  BigInteger parsed;
  if (BigInteger::TryParse(text, parsed)) {
    if (!(BigInteger::Parse(parsed.ToString()) == parsed)) __builtin_trap();
  }
  return 0;
}
