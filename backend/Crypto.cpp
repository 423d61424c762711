/*
 * Wraps OpenSSL's random source and comparison and the base digest, turning a failure to draw or
 * hash into an exception, so a caller never goes on with a weak or empty value.
 */
#include "backend/Crypto.h"

#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include "base/Digest.h"

namespace backend {

// Two digits come from one byte, so 16 bytes give 32 characters.
std::string Crypto::RandomHex(std::size_t bytes) {
  std::vector<unsigned char> buffer(bytes);
  if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1) {
    throw std::runtime_error("no secure random bytes available");
  }
  return base::Digest::ToHex(
      std::string_view(reinterpret_cast<const char*>(buffer.data()), buffer.size()));
}

std::string Crypto::Sha256Hex(const std::string& text) {
  std::optional<std::string> digest = base::Digest::Sha256Hex(text);
  if (!digest) throw std::runtime_error("SHA-256 failed");
  return *digest;
}

bool Crypto::SameText(const std::string& a, const std::string& b) {
  // CRYPTO_memcmp reads the same number of bytes from both texts, so unequal sizes must be
  // answered first.
  if (a.size() != b.size()) return false;
  return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace backend
