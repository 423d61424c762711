#pragma once

#include <string>
#include <vector>

// Which folders of the tree may include which: the one-way order of the
// libraries (base, engine, back end, game) and of the game's folders. A
// folder's rule lists the include prefixes it may use; an include naming a
// folder with no rule of its own (tests, tools) is allowed only where the
// rule says so. A rule may also refuse deeper prefixes inside the folders it allows (the
// battle rules see the engine but not its UI controls).
struct LayeringRule {
  std::string folder;                      // "src/player"; the longest match wins
  std::vector<std::string> mayInclude;     // "core", "engine", ... (first path component)
  std::vector<std::string> mayNotInclude;  // "engine/ui", "battle/views", ... (path prefixes)
};

class LayeringRules {
 public:
  // The project's own order.
  static std::vector<LayeringRule> Project();
};
