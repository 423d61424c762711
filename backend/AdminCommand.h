#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace backend {

// The "admin" commands of kingdoms-backend: parses the words after "admin",
// runs the matching Admin operation on the database file and prints the
// outcome. Usage is in Usage(). Every command takes only its own options;
// anything else is bad usage. The database file must exist unless --create
// is given, so a mistyped name is not taken for a new, empty back end.
class AdminCommand {
 public:
  // Returns the exit status: 0 done, 1 refused or failed, 2 bad usage.
  static int Run(const std::vector<std::string>& words, std::ostream& out, std::ostream& err,
                 std::function<std::int64_t()> now = {});
  static const char* Usage();

 private:
  struct Parsed {
    std::string command;
    std::vector<std::string> positional;
    std::map<std::string, std::vector<std::string>> options;
    bool create = false;
    bool help = false;
  };
  // False (with the problem in `error`) on an option without a value.
  static bool Parse(const std::vector<std::string>& words, Parsed& parsed, std::string& error);
  // The problem with the command's options and words; empty when none.
  static std::string CheckShape(const Parsed& parsed);
};

}  // namespace backend
