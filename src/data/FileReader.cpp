/*
 * Reads a table-set file below the working folder, creating the folders first and throwing when no
 * text comes back.
 */
#include "data/FileReader.h"

#include <filesystem>
#include <system_error>

#include "engine/Files.h"

namespace Tabrel::QX {

std::optional<std::string> FileReader::ReadData(const std::string& name, std::string* origin) {
  namespace fs = std::filesystem;
  const fs::path data = fs::path("QXS") / "Resources" / "QXS.Data";
  fs::create_directories(data);
  fs::create_directories(fs::path("QXS") / "Scripts" / "QXS.Struct");
  const fs::path file = data / (name + ".json");
  // Set before the read, so the caller has the file's name even when the read throws.
  if (origin) *origin = file.string();
  std::optional<std::string> text = engine::Files::ReadText(file);
  if (!text) {
    // A file that exists but gave no text is reported as an I/O error, not as missing.
    std::error_code why = fs::exists(file) ? std::make_error_code(std::errc::io_error)
                                           : std::make_error_code(std::errc::no_such_file_or_directory);
    throw fs::filesystem_error("cannot read the table-set file", file, why);
  }
  return text;
}

}  // namespace Tabrel::QX
