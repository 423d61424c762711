#pragma once

#include <string>

namespace test {

// One run of a built program with its output (stdout and stderr together)
// and exit status (-1 when it did not exit normally).
struct ProgramRun {
  int status = -1;
  std::string output;

  // Runs "program arguments" through the shell; the arguments are written
  // as on a command line.
  static ProgramRun Of(const std::string& program, const std::string& arguments);
};

}  // namespace test
