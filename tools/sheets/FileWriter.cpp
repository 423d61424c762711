/*
 * Maps the names of generated files to paths under two folders and writes them. Both public
 * writers check the name, then that their folder is set, and only then build the path; the write
 * itself goes through one helper that turns a failure into an exception.
 */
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

void FileWriter::WriteData(const std::string& writePath, const std::string& content) {
  sheets::SafeName::Require(writePath, "the table-set name");
  if (dataFolder_.empty())
    throw std::runtime_error("no data folder to write " + writePath + " into");
  Write(dataFolder_ / (writePath + ".json"), content);
}

void FileWriter::WriteCS(const std::string& writePath, const std::string& content) {
  // "Set.Sheet.h" splits at the first dot into folder Set and file Sheet.h; "AllTables.cpp" has
  // one dot and stays whole, as does a name that starts with a dot.
  size_t dot = writePath.find('.');
  bool inSet = dot != std::string::npos && dot > 0 &&
               writePath.find('.', dot + 1) != std::string::npos;
  std::string folder = inSet ? writePath.substr(0, dot) : "";
  std::string fileName = inSet ? writePath.substr(dot + 1) : writePath;
  if (inSet) sheets::SafeName::Require(folder, "the source folder");
  sheets::SafeName::Require(fileName, "the source file name");
  if (codeFolder_.empty())
    throw std::runtime_error("no code folder to write " + writePath + " into");
  Write(inSet ? codeFolder_ / folder / fileName : codeFolder_ / fileName, content);
}

}  // namespace Tabrel::QX
