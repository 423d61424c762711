/*
 * Runs a command through popen, gathers its output until the end, then takes the exit status from
 * pclose.
 */
#include "support/ProgramRun.h"

#include <sys/wait.h>

#include <cstdio>

namespace test {

ProgramRun ProgramRun::Of(const std::string& program, const std::string& arguments) {
  ProgramRun run;
  // The pipe carries only stdout, so stderr is joined to it here.
  std::string command = program + " " + arguments + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char chunk[4096];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) run.output.append(chunk, n);
  int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace test
