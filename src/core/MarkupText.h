#pragma once

#include <string>

// Texts that reach a label from outside the tables (a player's name, a
// card name inside another player's chat line) must not open or close the
// labels' markup tags. Quote turns every '<' and '>' into the full-width
// look-alikes, so such a text shows as written and can form no tag.
class MarkupText {
 public:
  static std::string Quote(const std::string& text);
};
