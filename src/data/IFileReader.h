#pragma once

#include <optional>
#include <string>

namespace Tabrel::QX {

// Where table-set texts come from.
class IFileReader {
 public:
  virtual ~IFileReader() = default;
  // The JSON text of the table set with this name, empty when there is none.
  // origin, when given, receives the file the text came from, for messages.
  virtual std::optional<std::string> ReadData(const std::string& name, std::string* origin) = 0;
};

}  // namespace Tabrel::QX
