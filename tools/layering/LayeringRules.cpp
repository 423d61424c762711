#include "LayeringRules.h"

std::vector<LayeringRule> LayeringRules::Project() {
  std::vector<LayeringRule> rules = {
      {"base", {"base"}, {}},
      {"engine", {"base", "engine"}, {}},
      {"backend", {"base", "backend"}, {}},
  };
  // The game's folders from the bottom up: each may include itself and those below.
  const std::vector<std::string> game = {"core", "data",  "player", "services", "app",
                                         "ui",   "frame", "battle", "screens",  "autoplay"};
  std::vector<std::string> below = {"base", "engine"};
  for (const std::string& folder : game) {
    below.push_back(folder);
    LayeringRule rule{"src/" + folder, below, {}};
    // The game reaches the back end only through its client.
    if (folder == "services") rule.mayInclude.push_back("backend");
    rules.push_back(rule);
  }
  // The battle's rules sit below its views: they reach the screens, the frame, the application
  // and the back end only through the player folder's interfaces, and draw nothing.
  LayeringRule battleRules{"src/battle/rules",
                           {"base", "engine", "core", "data", "player", "battle"},
                           {"engine/ui", "battle/views"}};
  rules.push_back(battleRules);
  // The program's entry sits on top of the whole game.
  LayeringRule top{"src", below, {}};
  rules.push_back(top);
  return rules;
}
