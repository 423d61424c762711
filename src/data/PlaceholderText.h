#pragma once

#include <string>
#include <vector>

// Fills the numbered placeholders "{0}", "{1}", ... of a text in one pass from left to right:
// a value that itself holds a placeholder (a nickname "{1}", say) is put in as it is and never
// filled again. Placeholders without a value stay as written.
class PlaceholderText {
 public:
  static std::string Fill(const std::string& text, const std::vector<std::string>& values);

  // The placeholder starting at text[at], if it is one: "{", a number without leading zeros,
  // "}". Sets number and length (of the whole placeholder) and returns true.
  static bool ReadPlaceholder(const std::string& text, size_t at, int& number, size_t& length);
};
