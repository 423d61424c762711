#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The nonces of Apple sign-in: a raw nonce of 32 characters of a 64-letter
// URL-safe alphabet (digits, letters, '-' and '_'), drawn from secure random
// bytes, and its SHA-256 as 64 lower-case hex digits. Apple gets the hash,
// the back-end credential the raw nonce.
class AppleNonce {
 public:
  static constexpr std::size_t kLength = 32;
  static constexpr const char* kAlphabet =
      "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_";

  // Fills the bytes; false when no random bytes could be had.
  using RandomBytes = std::function<bool(std::uint8_t* bytes, std::size_t count)>;
  // The hash of a raw nonce; empty when it could not be made.
  using Hash = std::function<std::string(const std::string& raw)>;

  // A raw nonce with its hash, made together so that a failed step leaves
  // nothing to send rather than a nonce that is empty or unhashed.
  struct Pair {
    std::string raw;
    std::string hashed;
  };

  // Bytes are drawn 16 at a time; a byte below 64 picks the letter at that
  // place, any other is skipped. Empty when the random source fails.
  static std::string GenerateRaw(std::size_t length = kLength);
  static std::string GenerateRaw(std::size_t length, const RandomBytes& randomBytes);
  // Empty when the digest could not be made.
  static std::string Sha256Hex(const std::string& text);
  // Nothing when the random source or the digest failed.
  static std::optional<Pair> Make();
  static std::optional<Pair> Make(const RandomBytes& randomBytes, const Hash& hash);
};
