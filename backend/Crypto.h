#pragma once

#include <cstddef>
#include <string>

namespace backend {

// The few cryptographic pieces the accounts need: secure random secrets and
// SHA-256, so that tokens and credentials are stored only as hashes.
class Crypto {
 public:
  // `bytes` random bytes from the operating system's secure source, as
  // lower-case hexadecimal. Throws std::runtime_error when none are available.
  static std::string RandomHex(std::size_t bytes);
  // SHA-256 of the bytes of `text`, as 64 lower-case hexadecimal digits.
  static std::string Sha256Hex(const std::string& text);
  // Equality that takes the same time wherever the texts differ.
  static bool SameText(const std::string& a, const std::string& b);
};

}  // namespace backend
