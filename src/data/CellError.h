#pragma once

#include <stdexcept>
#include <string>

namespace Tabrel::QX {

// A cell text or value that a codec refuses; the message says why, quoting
// the offending piece, e.g. "12abc" is not an integer.
class CellError : public std::runtime_error {
 public:
  explicit CellError(const std::string& message) : std::runtime_error(message) {}

  // The piece in double quotes, the way the messages quote it.
  static std::string Quote(const std::string& text) { return "\"" + text + "\""; }
};

}  // namespace Tabrel::QX
