#pragma once

#include <string>

// Text rules of the chat: received names and messages are shown as
// written, never read as markup.
class ChatText {
 public:
  // The labels' rich text has no escape, so a zero-width space goes after
  // each '<': no markup tag can form, and the text looks the same.
  static std::string Escape(const std::string& text);
};
