#pragma once

#include "data/IFileReader.h"

namespace Tabrel::QX {

// The reader of table-set files for use outside the game (tools run from a
// project folder): the text of "QXS/Resources/QXS.Data/" + name + ".json"
// below the working folder, whose folders, and "QXS/Scripts/QXS.Struct"
// beside them, it creates when missing. No override folder, no built-in
// resources; the game uses QuadraFileReader.
class FileReader : public IFileReader {
 public:
  // Throws std::filesystem::filesystem_error when the file is missing or
  // cannot be read: outside the game a table set that is not there is an
  // error, not an empty table.
  std::optional<std::string> ReadData(const std::string& name, std::string* origin) override;
};

}  // namespace Tabrel::QX
