/*
 * Reads, checks, cuts, repairs and writes UTF-8. All reading goes through Decode, which takes at
 * least one byte even for broken input, so the loops built on it end and agree on where characters
 * begin.
 */
#include "base/Utf8.h"

namespace base {

Utf8::Character Utf8::Decode(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return {};
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) return {lead, 1, true};
  std::size_t extra = 0;
  char32_t cp = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    return {};
  }
  // pos + extra is the index of the last byte needed. A cut-off E2 82 fails here, and since a
  // broken result takes one byte, the two bytes count as two broken characters.
  if (pos + extra >= text.size()) return {};
  for (std::size_t i = 1; i <= extra; ++i) {
    const unsigned char next = byte(pos + i);
    if ((next & 0xC0) != 0x80) return {};
    // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    cp = (cp << 6) | (next & 0x3F);
  }
  // An overlong form would let one character hide behind another's bytes.
  static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
  // C1 81 would decode to 0x41, the letter A, but lies below the two-byte minimum of 0x80 and is
  // refused.
  if (cp < kMinimum[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return {};
  return {cp, extra + 1, true};
}

char32_t Utf8::Next(std::string_view text, std::size_t& pos) {
  const Character c = Decode(text, pos);
  pos += c.length;
  return c.codepoint;
}

bool Utf8::IsValid(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const Character c = Decode(text, pos);
    if (!c.valid) return false;
    pos += c.length;
  }
  return true;
}

std::size_t Utf8::Count(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); ++count) pos += Decode(text, pos).length;
  return count;
}

std::size_t Utf8::PrefixBytes(std::string_view text, std::size_t maxCharacters) {
  std::size_t pos = 0;
  for (std::size_t count = 0; pos < text.size() && count < maxCharacters; ++count)
    pos += Decode(text, pos).length;
  return pos;
}

std::string Utf8::Cut(std::string_view text, std::size_t maxCharacters) {
  // The cut falls between characters, so repairing the prefix alone gives what repairing the whole
  // text would.
  return Repaired(text.substr(0, PrefixBytes(text, maxCharacters)));
}

std::string Utf8::Repaired(std::string_view text) {
  std::string out;
  // Only a first estimate: a broken byte grows to the three bytes of U+FFFD.
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const Character c = Decode(text, pos);
    if (c.valid)
      out.append(text, pos, c.length);
    else
      Append(out, kReplacement);
    pos += c.length;
  }
  return out;
}

void Utf8::Append(std::string& out, char32_t cp) {
  // Replaced before the length is chosen, so U+FFFD takes the three-byte branch.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace base
