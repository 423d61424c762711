#pragma once

#include <cstddef>
#include <string>

// Text rules of the chat: received names and messages are shown as
// written, and a line is cut to a number of characters.
class ChatText {
 public:
  // The labels' rich text has no escape, so a zero-width space goes after
  // each '<': no markup tag can form, and the text looks the same.
  static std::string Escape(const std::string& text);
  // The first maxCharacters characters (code points, never a part of
  // one); bytes that are not UTF-8 become U+FFFD.
  static std::string Cut(const std::string& text, std::size_t maxCharacters);
};
