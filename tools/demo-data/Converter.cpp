/*
 * Converts a folder of CSV table sets to JSON text in memory, then either writes that text out or
 * compares it with files already on disk. Build does all the reading and checking and returns a
 * map from file name to text. Write and FindStale both take that map, so a source that fails to
 * build throws before any output file is touched.
 */
#include "Converter.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "DataGenerator.h"
#include "FileWriter.h"
#include "WorkbookCheck.h"
#include "WorkbookStore.h"
#include "data/AllTables.h"

namespace demodata {

Converter::Converter(std::filesystem::path sourceDir) : sourceDir(std::move(sourceDir)) {}

std::map<std::string, std::string> Converter::Build() const {
  if (!std::filesystem::is_directory(sourceDir)) {
    throw std::runtime_error(sourceDir.string() + ": no such source folder");
  }
  sheets::WorkbookStore store(sourceDir);
  std::map<std::string, std::set<std::string>> sheetsBySet;
  std::map<std::string, std::string> files;
  for (const sheets::WorkbookStore::Entry& entry : store.List(store.RootFolder())) {
    if (entry.kind != sheets::WorkbookStore::Kind::Workbook) continue;
    sheets::WorkbookStore::Workbook book = store.Read(entry);
    sheets::WorkbookCheck::Check(book.table, &book.origins);
    for (const auto& [sheet, columns] : book.table.tableResult.items()) {
      sheetsBySet[entry.name].insert(sheet);
    }
    // The table is moved out here, so the check and the collecting of sheet names have to come
    // first.
    files[entry.name + ".json"] = Tabrel::QX::DataGenerator::Write(std::move(book.table));
  }
  // A table-set file without one of its sheets stops every later table load of the game.
  for (const AllTables::Entry& table : AllTables::List()) {
    // For a table set that was not read at all, operator[] adds an empty set, so its first listed
    // sheet is reported as missing.
    if (!sheetsBySet[table.tableSet].count(table.sheetName)) {
      throw std::runtime_error((sourceDir / table.tableSet / table.sheetName).string() +
                               ".csv: missing sheet");
    }
  }
  return files;
}

void Converter::Write(const std::map<std::string, std::string>& files,
                      const std::filesystem::path& outDir) {
  Tabrel::QX::FileWriter writer(outDir, {});
  for (const auto& [name, text] : files) {
    writer.WriteData(std::filesystem::path(name).stem().string(), text);
  }
}

std::vector<std::string> Converter::FindStale(const std::map<std::string, std::string>& files,
                                              const std::filesystem::path& outDir) {
  std::vector<std::string> stale;
  for (const auto& [name, text] : files) {
    // Binary mode keeps line endings untranslated, so the comparison is byte for byte.
    std::ifstream in(outDir / name, std::ios::binary);
    std::ostringstream current;
    if (in) current << in.rdbuf();
    // A file that cannot be opened counts as stale, even when the expected text is empty.
    if (!in || current.str() != text) stale.push_back(name);
  }
  return stale;
}

}  // namespace demodata
