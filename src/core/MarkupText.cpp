/*
 * Works byte by byte, which suits UTF-8: its multi-byte characters contain no ASCII bytes.
 */
#include "core/MarkupText.h"

std::string MarkupText::Quote(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '<')
      out += "\xEF\xBC\x9C";  // U+FF1C
    else if (c == '>')
      out += "\xEF\xBC\x9E";  // U+FF1E
    else
      out += c;
  }
  return out;
}
