#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace base {

// UTF-8 as every part of the system reads it: the standard form only, so an
// overlong form, a surrogate or a value past U+10FFFF is no character. A byte
// that starts no valid sequence is read on its own as a broken character
// (U+FFFD, one byte long), so no input can stall or overrun a loop, and every
// caller counts and cuts broken text the same way.
class Utf8 {
 public:
  static constexpr char32_t kReplacement = 0xFFFD;

  // One character read from a text.
  struct Character {
    char32_t codepoint = kReplacement;  // U+FFFD when broken
    std::size_t length = 1;             // bytes taken, at least 1
    bool valid = false;                 // false for a broken byte
  };

  // The character starting at pos; past the end, a broken one.
  static Character Decode(std::string_view text, std::size_t pos);
  // Decodes the character at pos and moves pos past it.
  static char32_t Next(std::string_view text, std::size_t& pos);
  static bool IsValid(std::string_view text);
  // Number of characters, a broken byte counting as one.
  static std::size_t Count(std::string_view text);
  // Bytes taken by the first maxCharacters characters: a cut there never
  // falls inside a character.
  static std::size_t PrefixBytes(std::string_view text, std::size_t maxCharacters);
  // The first maxCharacters characters, broken bytes written as U+FFFD.
  static std::string Cut(std::string_view text, std::size_t maxCharacters);
  // The text with every broken byte written as U+FFFD.
  static std::string Repaired(std::string_view text);
  // Writes the code point; a surrogate or a value past U+10FFFF as U+FFFD.
  static void Append(std::string& out, char32_t codepoint);
};

}  // namespace base
