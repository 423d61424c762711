#pragma once

#include <set>
#include <vector>

// The texts the game's code shows by their id rather than through a table row, with the
// placeholders the code fills in, so the data check can ask the string table for each.
class CodeTexts {
 public:
  struct Text {
    int id;
    const char* use;             // where the game shows it, for the check's message
    std::set<int> placeholders;  // the n of every "{n}" the code fills
  };

  static const std::vector<Text>& List();
};
