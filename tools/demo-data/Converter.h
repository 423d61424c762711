#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "CsvRow.h"
#include "SheetSchema.h"

namespace demodata {

// Turns the demo data sources (one CSV file per sheet, <source>/<TableSet>/<Sheet>.csv)
// into the 13 table-set JSON files the game ships. Every sheet of every set must be
// present with exactly its known columns, and every cell must parse as its column's
// type, so that the shipped files load whole. Output is the same bytes on every run.
class Converter {
 public:
  explicit Converter(std::filesystem::path sourceDir);

  // File name ("Database.json") -> file text, for all 13 table sets. Throws
  // std::runtime_error naming the CSV file (and line) of the first fault.
  std::map<std::string, std::string> Build() const;

  // Writes every file into outDir (created when missing), each through a temporary file.
  static void Write(const std::map<std::string, std::string>& files,
                    const std::filesystem::path& outDir);

  // Names of the files in outDir that are missing or differ from the given texts.
  static std::vector<std::string> FindStale(const std::map<std::string, std::string>& files,
                                            const std::filesystem::path& outDir);

  // Throws unless the cell reads as the given type label the way the game's loader
  // would read it without losing anything (no silent zero, no missing bracket).
  static void CheckCell(const std::string& typeLabel, const std::string& cell);

 private:
  std::string BuildTableSet(const std::string& tableSet,
                            const std::vector<const SheetSchema*>& sheets) const;

  std::filesystem::path sourceDir;
};

}  // namespace demodata
