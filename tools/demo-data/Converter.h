#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace demodata {

// Turns the demo data sources (one CSV file per sheet, <source>/<TableSet>/<Sheet>.csv)
// into the table-set JSON files the game ships. The sources are read as the local
// sheet service reads its workbooks and written by the same writer as generate, so
// both give the same bytes. Every sheet the game loads must be present, and every
// cell must read as its column's type, so that the shipped files load whole.
class Converter {
 public:
  explicit Converter(std::filesystem::path sourceDir);

  // File name ("Database.json") -> file text, for every table set. Throws
  // std::runtime_error naming the CSV file (and line) of the first fault.
  std::map<std::string, std::string> Build() const;

  // Writes every file into outDir (created when missing), each through a temporary file.
  static void Write(const std::map<std::string, std::string>& files,
                    const std::filesystem::path& outDir);

  // Names of the files in outDir that are missing or differ from the given texts.
  static std::vector<std::string> FindStale(const std::map<std::string, std::string>& files,
                                            const std::filesystem::path& outDir);

 private:
  std::filesystem::path sourceDir;
};

}  // namespace demodata
