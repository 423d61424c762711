#pragma once

#include <string>
#include <vector>

// Localised texts for the frame's screens: the text of an id in the current
// language with "{0}", "{1}" ... filled in one pass; empty (with an error)
// while the table manager is missing.
class FrameText {
 public:
  static std::string Get(int textIdx);
  static std::string Get(int textIdx, const std::vector<std::string>& values);
};
