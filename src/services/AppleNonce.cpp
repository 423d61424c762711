/*
 * Builds the nonce pair for one sign-in: random bytes become letters, and the letters are hashed.
 * The short overloads pass the real random source and digest to the ones that do the work.
 */
#include "services/AppleNonce.h"

#include <array>

#include <openssl/rand.h>

#include "base/Digest.h"

namespace {

bool SecureRandomBytes(std::uint8_t* bytes, std::size_t count) {
  return RAND_bytes(bytes, static_cast<int>(count)) == 1;
}

}  // namespace

std::string AppleNonce::GenerateRaw(std::size_t length) {
  return GenerateRaw(length, SecureRandomBytes);
}

std::string AppleNonce::GenerateRaw(std::size_t length, const RandomBytes& randomBytes) {
  std::string nonce;
  std::array<std::uint8_t, 16> bytes{};
  while (nonce.size() < length) {
    // A failed draw also discards the letters gathered so far, so a short nonce is never returned.
    if (!randomBytes(bytes.data(), bytes.size())) return "";
    for (std::uint8_t byte : bytes) {
      if (nonce.size() == length) break;
      // Skipping bytes from 64 up keeps each letter equally likely. About one byte in four is
      // used, so 32 letters take some 128 bytes, or eight draws.
      if (byte < 64) nonce += kAlphabet[byte];
    }
  }
  return nonce;
}

std::string AppleNonce::Sha256Hex(const std::string& text) {
  return base::Digest::Sha256Hex(text).value_or("");
}

std::optional<AppleNonce::Pair> AppleNonce::Make() {
  return Make(SecureRandomBytes, Sha256Hex);
}

std::optional<AppleNonce::Pair> AppleNonce::Make(const RandomBytes& randomBytes, const Hash& hash) {
  Pair pair;
  pair.raw = GenerateRaw(kLength, randomBytes);
  if (pair.raw.empty()) return std::nullopt;
  pair.hashed = hash(pair.raw);
  if (pair.hashed.empty()) return std::nullopt;
  return pair;
}
