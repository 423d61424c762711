#pragma once

#include <iostream>
#include <string>
#include <vector>

#include "SheetOutcome.h"

namespace sheets {

// kingdoms-sheets: the sheet tooling on the command line. serve runs the
// local sheet service; the other commands talk to a sheet service at --url
// (default: the setting) with the password from KINGDOMS_SHEETS_PASSWORD or
// the local settings file. Results go to out, progress and failures to err;
// the exit code says what failed (kExit...).
class SheetsCommand {
 public:
  static constexpr int kExitOk = 0;
  static constexpr int kExitLocal = 1;      // a file, a workbook check, a missing row
  static constexpr int kExitUsage = 2;
  static constexpr int kExitRefused = 3;    // no address, or no usable password
  static constexpr int kExitNoReply = 4;    // no connection, time-out, dropped connection
  static constexpr int kExitStatus = 5;     // an HTTP error status
  static constexpr int kExitBadReply = 6;   // a reply that is not what was asked for
  static constexpr int kExitAuth = 7;       // the service refused the password
  static constexpr int kExitService = 8;    // the service could not do it (unknown id, ...)

  static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
  static std::string Usage();
  static int ExitCode(const SheetOutcome& outcome);
  // Ends a running serve (from a signal handler).
  static void RequestStop();
};

}  // namespace sheets
