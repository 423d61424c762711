#pragma once

#include <string>
#include <vector>

// The one way screens and widgets read their labels: the text of an id in the
// language the tables chose, with "{0}", "{1}" ... filled in one pass. Empty
// (with an error for an unknown id) while the table manager is missing, so a
// label never falls back to a fixed text in another language.
class TextTable {
 public:
  static std::string Get(int textIdx);
  static std::string Get(int textIdx, const std::vector<std::string>& values);
};
