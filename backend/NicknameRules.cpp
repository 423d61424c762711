/*
 * Judges a nickname by its characters: the UTF-8 text is decoded into code points, which are
 * weighed and checked against two allowed sets, Korean letters and ASCII letters and digits.
 * Broken bytes turn into kInvalid, which is in neither set, so they are refused the same way as a
 * forbidden character. The uniqueness key works on the bytes directly.
 */
#include "backend/NicknameRules.h"

#include <cstdint>
#include <vector>

namespace backend {

namespace {

// Larger than the 0x1FFFFF that a four-byte sequence can decode to, so no input yields it by
// accident.
constexpr char32_t kInvalid = 0xFFFFFFFF;

// Decodes UTF-8; a malformed sequence becomes one kInvalid character.
std::vector<char32_t> Decode(const std::string& text) {
  std::vector<char32_t> out;
  std::size_t i = 0;
  while (i < text.size()) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t code = 0;
    if (lead < 0x80) {
      code = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      code = lead & 0x07;
    } else {
      out.push_back(kInvalid);
      ++i;
      continue;
    }
    if (i + extra >= text.size()) {
      out.push_back(kInvalid);
      break;
    }
    bool good = true;
    for (int k = 1; k <= extra; ++k) {
      unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) {
        good = false;
        break;
      }
      code = (code << 6) | (next & 0x3F);
    }
    // An over-long form (an ASCII letter spelt in two bytes) is not that letter.
    static const char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (good && code < kSmallest[extra]) good = false;
    out.push_back(good ? code : kInvalid);
    // After a bad sequence only the lead byte is skipped, so a good character right behind it is
    // still decoded: the bytes C3 41 give kInvalid and then A.
    i += good ? extra + 1 : 1;
  }
  return out;
}

bool IsKorean(char32_t c) {
  return (c >= 0x3131 && c <= 0x314E) || (c >= 0xAC00 && c <= 0xD7A3);
}

bool IsAsciiLetterOrDigit(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

// Characters outside both sets add nothing here; HasSpecialCharacter refuses them. Two Korean
// syllables and two digits weigh 3 + 3 + 2 + 2 = 10.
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
  return weight >= kMinWeight && weight <= kMaxWeight && !HasSpecialCharacter(utf8);
}

std::string NicknameRules::UniquenessKey(const std::string& utf8) {
  std::string key = utf8;
  for (char& c : key) {
    // Bytes of a multi-byte character are 0x80 or above and never fall in this range, so Korean
    // text is left as it is.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

}  // namespace backend
