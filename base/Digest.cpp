/*
 * Hashes with OpenSSL's one-shot EVP_Digest and spells bytes as hex; a failed digest travels from
 * Sha256 through Sha256Hex as nullopt.
 */
#include "base/Digest.h"

#include <openssl/evp.h>

namespace base {

std::optional<std::string> Digest::Sha256(std::string_view data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(data.data(), data.size(), digest, &size, EVP_sha256(), nullptr) != 1 || size != 32)
    return std::nullopt;
  return std::string(reinterpret_cast<const char*>(digest), size);
}

std::optional<std::string> Digest::Sha256Hex(std::string_view data) {
  std::optional<std::string> bytes = Sha256(data);
  if (!bytes) return std::nullopt;
  return ToHex(*bytes);
}

std::string Digest::ToHex(std::string_view bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  // Unsigned, so the shift cannot give a negative index: 0xA7 splits into 10 and 7 and becomes
  // "a7".
  for (unsigned char c : bytes) {
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  return hex;
}

}  // namespace base
