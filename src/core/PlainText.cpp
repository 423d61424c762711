/*
 * Edits texts taken by value, so the caller's string stays unchanged.
 */
#include "core/PlainText.h"

#include "base/Ascii.h"

std::string PlainText::AsciiLower(std::string text) { return base::Ascii::Lower(text); }

std::string PlainText::ReplaceAll(std::string text, const std::string& from,
                                  const std::string& to) {
  // An empty piece is found at any position, so the loop would not end.
  if (from.empty()) return text;
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}
