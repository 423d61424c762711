#pragma once

#include <filesystem>
#include <string>

#include "data/IFIleWriter.h"

namespace Tabrel::QX {

// Writes what generate makes: table-set files into the data folder and
// row-class sources into the code folder. Every file goes through a temporary
// file renamed into place, and every name must be a plain name (SafeName), so
// nothing a reply says can write outside the two folders.
class FileWriter : public IFIleWriter {
 public:
  FileWriter(std::filesystem::path dataFolder, std::filesystem::path codeFolder);

  // <data folder>/<writePath>.json. Throws std::runtime_error on a bad name or
  // a failed write.
  void WriteData(const std::string& writePath, const std::string& content) override;
  // "Set.Sheet.ext" goes to <code folder>/Set/Sheet.ext, the folder the row
  // classes of a table set live in; a name with one dot ("AllTables.cpp") to
  // <code folder>/<name>. Throws as WriteData does.
  void WriteCS(const std::string& writePath, const std::string& content) override;

  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  const std::filesystem::path& codeFolder() const { return codeFolder_; }

 private:
  std::filesystem::path dataFolder_;
  std::filesystem::path codeFolder_;
};

}  // namespace Tabrel::QX
