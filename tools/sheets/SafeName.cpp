/*
 * Checks a name byte by byte against one rule, and turns a failed check into an exception that
 * quotes the name.
 */
#include "SafeName.h"

#include <stdexcept>

namespace sheets {

bool SafeName::IsSafe(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    // Where char is signed, UTF-8 bytes above 0x7F would be negative and count as control
    // characters.
    unsigned char u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) return false;
  }
  return true;
}

void SafeName::Require(const std::string& name, const std::string& what) {
  if (IsSafe(name)) return;
  std::string shown;
  // A line break becomes "?", so the message stays on one line.
  for (char c : name) shown += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
  throw std::runtime_error(what + " \"" + shown +
                           "\" is not a plain name (no separators, parent steps or control "
                           "characters, not empty)");
}

}  // namespace sheets
