#pragma once

#include <filesystem>
#include <string>

namespace Tabrel::QX {

// Writes what generate makes: table-set files into the data folder and
// row-class sources into the code folder. Every file goes through a temporary
// file renamed into place, and every name must be a plain name (SafeName), so
// nothing a reply says can write outside the two folders.
class FileWriter {
 public:
  FileWriter(std::filesystem::path dataFolder, std::filesystem::path codeFolder);

  // <data folder>/<name>.json. Throws std::runtime_error on a bad name or a
  // failed write.
  void WriteData(const std::string& name, const std::string& content) const;
  // <code folder>/<folder>/<fileName>, or <code folder>/<fileName> when folder
  // is empty. Throws as WriteData does.
  void WriteCS(const std::string& folder, const std::string& fileName,
               const std::string& content) const;

  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  const std::filesystem::path& codeFolder() const { return codeFolder_; }

 private:
  std::filesystem::path dataFolder_;
  std::filesystem::path codeFolder_;
};

}  // namespace Tabrel::QX
