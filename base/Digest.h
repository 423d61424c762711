#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

// SHA-256 over OpenSSL. Every result of the library is checked: a digest
// that could not be made is reported, never a hash of uninitialised bytes.
class Digest {
 public:
  // The 32 raw bytes; empty when OpenSSL fails.
  static std::optional<std::string> Sha256(std::string_view data);
  // The digest as 64 lowercase hex digits; empty when OpenSSL fails.
  static std::optional<std::string> Sha256Hex(std::string_view data);
  static std::string ToHex(std::string_view bytes);
};

}  // namespace base
