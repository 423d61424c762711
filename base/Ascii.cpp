/*
 * Lowercases a copy byte by byte, so length and offsets stay unchanged.
 */
#include "base/Ascii.h"

namespace base {

std::string Ascii::Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace base
