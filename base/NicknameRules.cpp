/*
 * Judges nicknames character by character after decoding the UTF-8, while the uniqueness key is
 * made on the raw bytes.
 */
#include "base/NicknameRules.h"

#include <vector>

#include "base/Utf8.h"

namespace base {

namespace {

// A nickname's characters; a byte that is no UTF-8 (an overlong "a" too)
// reads as U+FFFD, which neither class holds.
std::vector<char32_t> Decode(const std::string& text) {
  std::vector<char32_t> out;
  for (std::size_t pos = 0; pos < text.size();) out.push_back(base::Utf8::Next(text, pos));
  return out;
}

bool IsKorean(char32_t c) {
  // The compatibility consonants and the composed syllables; the separate vowels start at 0x314F
  // and so count as special characters.
  return (c >= 0x3131 && c <= 0x314E) || (c >= 0xAC00 && c <= 0xD7A3);
}

bool IsAsciiLetterOrDigit(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

int NicknameRules::WeightedLength(const std::string& utf8) {
  int weight = 0;
  for (char32_t c : Decode(utf8)) {
    if (IsKorean(c))
      weight += 3;
    else if (IsAsciiLetterOrDigit(c))
      weight += 2;
  }
  return weight;
}

bool NicknameRules::HasSpecialCharacter(const std::string& utf8) {
  for (char32_t c : Decode(utf8)) {
    if (!IsKorean(c) && !IsAsciiLetterOrDigit(c)) return true;
  }
  return false;
}

bool NicknameRules::IsAcceptable(const std::string& utf8) {
  int weight = WeightedLength(utf8);
  // One syllable weighs 3 and is too short, "Ab" weighs 4 and passes, and eight syllables reach
  // the upper limit of 24.
  return weight >= kMinWeight && weight <= kMaxWeight && !HasSpecialCharacter(utf8);
}

std::string NicknameRules::UniquenessKey(const std::string& utf8) {
  std::string key = utf8;
  for (char& c : key) {
    // Bytes of a multi-byte character are 0x80 or above, so this never alters one.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

}  // namespace base
