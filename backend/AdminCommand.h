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
// outcome. Usage is in Usage().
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
  };
  // False (with the problem in `error`) on an option without a value.
  static bool Parse(const std::vector<std::string>& words, Parsed& parsed, std::string& error);
};

}  // namespace backend
