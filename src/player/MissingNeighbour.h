#pragma once

#include <string>
#include <vector>

// Reports a call that reaches a screen, manager or command nobody wired: an
// error naming it, once per name and run, so the log shows what is missing
// without drowning in repeats. Tests read the counts: a complete scene
// reports nothing.
class MissingNeighbour {
 public:
  static void Report(const std::string& what);
  // How often it was reported since the last reset (tests read it).
  static int Count(const std::string& what);
  // Every name reported since the last reset, in name order.
  static std::vector<std::string> Reported();
};
