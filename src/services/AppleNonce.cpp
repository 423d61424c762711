#include "services/AppleNonce.h"

#include <array>

#include <openssl/evp.h>
#include <openssl/rand.h>

std::string AppleNonce::GenerateRaw(std::size_t length) {
  return GenerateRaw(length, [](std::uint8_t* bytes, std::size_t count) {
    return RAND_bytes(bytes, static_cast<int>(count)) == 1;
  });
}

std::string AppleNonce::GenerateRaw(std::size_t length, const RandomBytes& randomBytes) {
  std::string nonce;
  std::array<std::uint8_t, 16> bytes{};
  while (nonce.size() < length) {
    if (!randomBytes(bytes.data(), bytes.size())) return "";
    for (std::uint8_t byte : bytes) {
      if (nonce.size() == length) break;
      if (byte < 64) nonce += kAlphabet[byte];
    }
  }
  return nonce;
}

std::string AppleNonce::Sha256Hex(const std::string& text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_sha256(), nullptr);
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < size; ++i) {
    out += hex[digest[i] >> 4];
    out += hex[digest[i] & 0xF];
  }
  return out;
}
