/*
 * Scans a text once, copying it byte by byte and swapping in a value wherever ReadPlaceholder
 * recognises a placeholder that has one.
 */
#include "data/PlaceholderText.h"

bool PlaceholderText::ReadPlaceholder(const std::string& text, size_t at, int& number,
                                      size_t& length) {
  if (at >= text.size() || text[at] != '{') return false;
  size_t end = at + 1;
  int value = 0;
  // Stops after nine digits, so value is at most 999999999 and fits an int; a tenth digit then
  // fails the test for "}".
  while (end < text.size() && text[end] >= '0' && text[end] <= '9' && end - at <= 9) {
    value = value * 10 + (text[end] - '0');
    ++end;
  }
  size_t digits = end - at - 1;
  if (digits == 0 || end >= text.size() || text[end] != '}') return false;
  if (digits > 1 && text[at + 1] == '0') return false;
  number = value;
  // The two braces count too: "{12}" has length 4.
  length = digits + 2;
  return true;
}

std::string PlaceholderText::Fill(const std::string& text, const std::vector<std::string>& values) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    int number = 0;
    size_t length = 0;
    if (ReadPlaceholder(text, i, number, length) && number < static_cast<int>(values.size())) {
      out += values[static_cast<size_t>(number)];
      i += length;
    } else {
      out += text[i];
      ++i;
    }
  }
  return out;
}
