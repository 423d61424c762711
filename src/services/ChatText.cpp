/*
 * Breaks up markup in received text: "<b>" becomes "<", a zero-width space, then "b>".
 */
#include "services/ChatText.h"

namespace {

constexpr const char* kZeroWidthSpace = "\xE2\x80\x8B";

}  // namespace

std::string ChatText::Escape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out += c;
    if (c == '<') out += kZeroWidthSpace;
  }
  return out;
}
