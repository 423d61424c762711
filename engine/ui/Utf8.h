#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 helpers for text that players and tables write. Broken bytes read as
// U+FFFD one byte at a time, so no input can stall or overrun a loop.
class Utf8 {
 public:
  static constexpr char32_t kReplacement = 0xFFFD;

  // Decodes the code point at pos and moves pos past it.
  static char32_t Next(std::string_view text, size_t& pos);
  // Number of code points.
  static size_t Length(std::string_view text);
  static void Append(std::string& out, char32_t codepoint);
  // True for scripts written without spaces, where a line may break between
  // any two characters (Chinese characters, kana, full-width forms).
  static bool BreaksAnywhere(char32_t codepoint);
};

}  // namespace engine
