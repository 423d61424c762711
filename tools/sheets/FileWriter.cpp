#include "FileWriter.h"

#include <stdexcept>

#include "SafeName.h"
#include "engine/Files.h"

namespace Tabrel::QX {

namespace {

void Write(const std::filesystem::path& path, const std::string& content) {
  std::string error;
  if (!engine::Files::WriteTextAtomic(path, content, &error)) {
    throw std::runtime_error(error);
  }
}

}  // namespace

FileWriter::FileWriter(std::filesystem::path dataFolder, std::filesystem::path codeFolder)
    : dataFolder_(std::move(dataFolder)), codeFolder_(std::move(codeFolder)) {}

void FileWriter::WriteData(const std::string& name, const std::string& content) const {
  sheets::SafeName::Require(name, "the table-set name");
  if (dataFolder_.empty()) throw std::runtime_error("no data folder to write " + name + " into");
  Write(dataFolder_ / (name + ".json"), content);
}

void FileWriter::WriteCS(const std::string& folder, const std::string& fileName,
                         const std::string& content) const {
  if (!folder.empty()) sheets::SafeName::Require(folder, "the source folder");
  sheets::SafeName::Require(fileName, "the source file name");
  if (codeFolder_.empty()) throw std::runtime_error("no code folder to write " + fileName + " into");
  Write(folder.empty() ? codeFolder_ / fileName : codeFolder_ / folder / fileName, content);
}

}  // namespace Tabrel::QX
