#pragma once

#include <string>
#include <string_view>

namespace base {

// Case folding for keys, names and extensions that match without regard to case. Only A-Z
// change; every other byte, UTF-8 included, stays, whatever the process's locale says.
class Ascii {
 public:
  static std::string Lower(std::string_view text);
};

}  // namespace base
