#pragma once

#include <string>

// Reports a call that reaches a screen or manager not built yet: an error
// naming it, once per name and run, so the log shows what is missing
// without drowning in repeats.
class MissingNeighbour {
 public:
  static void Report(const std::string& what);
  // How often it was reported since the last reset (tests read it).
  static int Count(const std::string& what);
};
