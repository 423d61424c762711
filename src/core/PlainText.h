#pragma once

#include <string>

// Byte-level edits of texts that every folder of the game makes: ASCII case folding for keys
// that match without regard to case, and replacing every occurrence of a piece.
class PlainText {
 public:
  // The text with A-Z turned into a-z; every other byte is kept as it is.
  static std::string AsciiLower(std::string text);
  // Every occurrence of from, left to right, replaced by to; replaced text is not searched
  // again. An empty from leaves the text unchanged.
  static std::string ReplaceAll(std::string text, const std::string& from, const std::string& to);
};
