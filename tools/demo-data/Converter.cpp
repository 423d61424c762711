#include "Converter.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "CsvReader.h"

namespace demodata {

namespace {

using nlohmann::ordered_json;

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::string piece;
  for (char c : text) {
    if (c == separator) {
      pieces.push_back(piece);
      piece.clear();
    } else {
      piece += c;
    }
  }
  pieces.push_back(piece);
  return pieces;
}

std::string Trim(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return "";
  size_t end = text.find_last_not_of(" \t");
  return text.substr(begin, end - begin + 1);
}

bool IsInt32(const std::string& text) {
  std::string t = Trim(text);
  if (t.empty()) return false;
  size_t digits = (t[0] == '-' || t[0] == '+') ? 1 : 0;
  if (digits == t.size()) return false;
  for (size_t i = digits; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return false;
  }
  errno = 0;
  char* end = nullptr;
  long long value = std::strtoll(t.c_str(), &end, 10);
  return errno == 0 && value >= -2147483648LL && value <= 2147483647LL;
}

bool IsFloat(const std::string& text) {
  std::string t = Trim(text);
  if (t.empty()) return false;
  // Plain decimal notation only: digits, one point, an optional sign and exponent.
  for (char c : t) {
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) {
      return false;
    }
  }
  char* end = nullptr;
  std::strtod(t.c_str(), &end);
  return end != nullptr && *end == '\0';
}

// The pieces between "[" and "]", or throws when the brackets are missing.
std::vector<std::string> BracketPieces(const std::string& cell) {
  if (cell.size() < 2 || cell.front() != '[' || cell.back() != ']') {
    throw std::runtime_error("\"" + cell + "\" is not a bracketed list such as [] or [1,2]");
  }
  return Split(cell.substr(1, cell.size() - 2), ',');
}

void CheckItem(const std::string& piece, const std::string& cell) {
  std::vector<std::string> parts = Split(piece, ':');
  if (parts.size() != 2 || !IsInt32(parts[0]) || !IsInt32(parts[1])) {
    throw std::runtime_error("\"" + cell + "\" holds \"" + piece +
                             "\", which is not an item id:count");
  }
}

const std::vector<std::string>& TableSetNames() {
  static const std::vector<std::string> names = [] {
    std::set<std::string> unique;
    for (const SheetSchema& s : SheetSchema::All()) unique.insert(s.tableSet);
    return std::vector<std::string>(unique.begin(), unique.end());
  }();
  return names;
}

}  // namespace

Converter::Converter(std::filesystem::path sourceDir) : sourceDir(std::move(sourceDir)) {}

void Converter::CheckCell(const std::string& typeLabel, const std::string& cell) {
  if (typeLabel == "int" || typeLabel == "Int" || typeLabel == "Int32") {
    if (!IsInt32(cell)) throw std::runtime_error("\"" + cell + "\" is not a 32-bit integer");
  } else if (typeLabel == "float" || typeLabel == "Float") {
    if (!IsFloat(cell)) throw std::runtime_error("\"" + cell + "\" is not a number");
  } else if (typeLabel == "string" || typeLabel == "String") {
    // Any text.
  } else if (typeLabel == "list<int>" || typeLabel == "List<int>") {
    if (cell == "[]") return;
    for (const std::string& piece : BracketPieces(cell)) {
      if (!IsInt32(piece)) throw std::runtime_error("\"" + cell + "\" holds a bad integer");
    }
  } else if (typeLabel == "list<float>" || typeLabel == "List<Float>") {
    if (cell == "[]") return;
    for (const std::string& piece : BracketPieces(cell)) {
      if (!IsFloat(piece)) throw std::runtime_error("\"" + cell + "\" holds a bad number");
    }
  } else if (typeLabel == "list<string>" || typeLabel == "List<string>") {
    BracketPieces(cell);
  } else if (typeLabel == "InventoryItemInfo") {
    if (!cell.empty()) CheckItem(cell, cell);
  } else if (typeLabel == "List<InventoryItemInfo>") {
    if (cell == "[]") return;
    for (const std::string& piece : BracketPieces(cell)) CheckItem(piece, cell);
  } else {
    throw std::runtime_error("unknown type label \"" + typeLabel + "\"");
  }
}

std::map<std::string, std::string> Converter::Build() const {
  if (!std::filesystem::is_directory(sourceDir)) {
    throw std::runtime_error(sourceDir.string() + ": no such source folder");
  }
  // Every folder must be a known table set and every CSV file a known sheet of it:
  // a stray file would otherwise be dropped without a word.
  const std::vector<std::string>& names = TableSetNames();
  for (const auto& entry : std::filesystem::directory_iterator(sourceDir)) {
    if (!entry.is_directory()) continue;
    std::string set = entry.path().filename().string();
    if (std::find(names.begin(), names.end(), set) == names.end()) {
      throw std::runtime_error(entry.path().string() + ": not a table set");
    }
    for (const auto& file : std::filesystem::directory_iterator(entry.path())) {
      if (file.path().extension() != ".csv") continue;
      std::string sheet = file.path().stem().string();
      bool known = false;
      for (const SheetSchema& s : SheetSchema::All()) {
        known = known || (s.tableSet == set && s.sheet == sheet);
      }
      if (!known) throw std::runtime_error(file.path().string() + ": not a sheet of " + set);
    }
  }

  std::map<std::string, std::string> files;
  for (const std::string& set : names) {
    std::vector<const SheetSchema*> sheets;
    for (const SheetSchema& s : SheetSchema::All()) {
      if (s.tableSet == set) sheets.push_back(&s);
    }
    std::sort(sheets.begin(), sheets.end(),
              [](const SheetSchema* a, const SheetSchema* b) { return a->sheet < b->sheet; });
    files[set + ".json"] = BuildTableSet(set, sheets);
  }
  return files;
}

std::string Converter::BuildTableSet(const std::string& tableSet,
                                     const std::vector<const SheetSchema*>& sheets) const {
  ordered_json tables = ordered_json::object();
  ordered_json tableTypes = ordered_json::array();
  ordered_json sheetIds = ordered_json::array();
  for (const SheetSchema* schema : sheets) {
    std::filesystem::path path = sourceDir / tableSet / (schema->sheet + ".csv");
    std::string where = path.string();
    if (!std::filesystem::exists(path)) throw std::runtime_error(where + ": missing sheet");
    std::vector<CsvRow> rows = CsvReader::ReadFile(where);
    if (rows.empty()) throw std::runtime_error(where + ": no header row");

    const CsvRow& header = rows.front();
    std::vector<std::string> expected = Split(schema->columns, ',');
    if (header.cells != expected) {
      throw std::runtime_error(where + ":" + std::to_string(header.line) + ": header must be " +
                               schema->columns);
    }
    std::vector<std::string> labels;
    for (const std::string& column : expected) labels.push_back(Split(column, ':')[1]);

    std::vector<ordered_json> columns(expected.size(), ordered_json::array());
    std::set<std::string> keys;
    for (size_t r = 1; r < rows.size(); ++r) {
      const CsvRow& row = rows[r];
      std::string at = where + ":" + std::to_string(row.line) + ": ";
      if (row.cells.size() != expected.size()) {
        throw std::runtime_error(at + "row has " + std::to_string(row.cells.size()) +
                                 " cells, the header " + std::to_string(expected.size()));
      }
      for (size_t c = 0; c < expected.size(); ++c) {
        try {
          CheckCell(labels[c], row.cells[c]);
        } catch (const std::runtime_error& e) {
          throw std::runtime_error(at + "column " + expected[c] + ": " + e.what());
        }
        columns[c].push_back(row.cells[c]);
      }
      // The loader keys its map by the first column and stops at a repeated key.
      std::string key = Trim(row.cells[0]);
      if (!keys.insert(key).second) throw std::runtime_error(at + "repeated key " + key);
    }

    ordered_json table = ordered_json::object();
    for (size_t c = 0; c < expected.size(); ++c) table[expected[c]] = std::move(columns[c]);
    tables[schema->sheet] = std::move(table);
    tableTypes.push_back(0);
    sheetIds.push_back(std::to_string(sheetIds.size() + 1));
  }

  ordered_json file = ordered_json::object();
  file["instruction"] = "getTable";
  file["result"] = 0;
  file["TableTypes"] = std::move(tableTypes);
  file["tableResult"] = std::move(tables);
  file["sheetIDList"] = std::move(sheetIds);
  file["spreadSheetID"] = "";
  file["spreadSheetName"] = tableSet;
  return file.dump(1) + "\n";
}

void Converter::Write(const std::map<std::string, std::string>& files,
                      const std::filesystem::path& outDir) {
  std::filesystem::create_directories(outDir);
  for (const auto& [name, text] : files) {
    std::filesystem::path target = outDir / name;
    std::filesystem::path temp = outDir / (name + ".tmp");
    {
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      out << text;
      out.flush();
      if (!out) throw std::runtime_error(temp.string() + ": cannot be written");
    }
    std::filesystem::rename(temp, target);
  }
}

std::vector<std::string> Converter::FindStale(const std::map<std::string, std::string>& files,
                                              const std::filesystem::path& outDir) {
  std::vector<std::string> stale;
  for (const auto& [name, text] : files) {
    std::ifstream in(outDir / name, std::ios::binary);
    std::ostringstream current;
    if (in) current << in.rdbuf();
    if (!in || current.str() != text) stale.push_back(name);
  }
  return stale;
}

}  // namespace demodata
