/*
 * Presents a directory tree as folders, workbooks and sheets, and reads and rewrites the CSV files
 * in it. Only the root path is kept in memory, so lookups and reads see the disk as it is at the
 * time of the call. Describe decides what a directory is and which id it has. Ids are digests that
 * cannot be turned back into paths, so Find and SheetFile go through the candidates and compute
 * each one's id until one matches. An Entry is a snapshot and does not follow later changes to its
 * directory.
 */
#include "WorkbookStore.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "CsvReader.h"
#include "CsvWriter.h"
#include "SafeName.h"
#include "base/Digest.h"
#include "engine/Files.h"

namespace sheets {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

const char* kExampleFolder = "Examples";
const char* kExampleWorkbook = "ExampleDatabase";
const char* kExampleSheet =
    "idx:int,name:string,value:float,rewards:List<InventoryItemInfo>\n"
    "1,first,0.5,\"[101:10]\"\n"
    "2,second,1.5,[]\n";
const char* kDefaultSheetName = "Sheet1";
// A header alone is a complete sheet: Read gives it one column with no cells.
const char* kDefaultSheet = "idx:int\n";

std::string Base64Url(const std::string& bytes) {
  static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    // Three bytes make four digits of 6 bits. The casts matter where char is signed, since a byte
    // of 0x80 or more would otherwise fill the higher bits with ones.
    unsigned n = (static_cast<unsigned char>(bytes[i]) << 16) |
                 (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                 static_cast<unsigned char>(bytes[i + 2]);
    for (int shift = 18; shift >= 0; shift -= 6) out += digits[(n >> shift) & 63];
  }
  if (i + 1 == bytes.size()) {
    // One byte left over gives two digits and two bytes give three, with zeros for the missing
    // bits and no "=" padding: "Man" becomes "TWFu", "Ma" becomes "TWE" and "M" becomes "TQ".
    unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
    out += digits[(n >> 18) & 63];
    out += digits[(n >> 12) & 63];
  } else if (i + 2 == bytes.size()) {
    unsigned n = (static_cast<unsigned char>(bytes[i]) << 16) |
                 (static_cast<unsigned char>(bytes[i + 1]) << 8);
    out += digits[(n >> 18) & 63];
    out += digits[(n >> 12) & 63];
    out += digits[(n >> 6) & 63];
  }
  return out;
}

std::string Digest(const std::string& text) {
  std::optional<std::string> digest = base::Digest::Sha256(text);
  if (!digest) throw std::runtime_error("cannot make an id: SHA-256 failed");
  return *digest;
}

// Directories directly inside path, by name; links are not followed out of the tree.
std::vector<fs::path> Subfolders(const fs::path& path) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(path)) {
    // is_directory looks through a link to its target, so the link itself has to be ruled out
    // separately.
    if (entry.is_directory() && !entry.is_symlink()) found.push_back(entry.path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::vector<fs::path> SheetFiles(const fs::path& workbook) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(workbook)) {
    if (entry.is_regular_file() && entry.path().extension() == ".csv") {
      found.push_back(entry.path());
    }
  }
  // The extension is left out of the comparison: by full name "A-1.csv" would come before "A.csv",
  // because "-" sorts before ".", while by stem "A" comes first. Read takes its sheet order from
  // here.
  std::sort(found.begin(), found.end(), [](const fs::path& a, const fs::path& b) {
    return a.stem().string() < b.stem().string();
  });
  return found;
}

void WriteFile(const fs::path& path, const std::string& text) {
  std::string error;
  if (!engine::Files::WriteTextAtomic(path, text, &error)) {
    throw std::runtime_error(error);
  }
}

}  // namespace

WorkbookStore::WorkbookStore(fs::path root) : root_(std::move(root)) {
  if (!fs::is_directory(root_)) throw std::runtime_error(root_.string() + ": no such folder");
}

std::string WorkbookStore::FolderId(const std::string& relative) {
  // The word before the path and the leading digit keep the ids of a folder and a workbook at the
  // same path apart. Renaming or moving a directory changes its id, and so does adding its first
  // CSV file or removing its last, since that changes its kind.
  return "0" + Base64Url(Digest("folder:" + relative));
}

std::string WorkbookStore::WorkbookId(const std::string& relative) {
  return "1" + Base64Url(Digest("workbook:" + relative));
}

std::string WorkbookStore::SheetId(const std::string& workbookRelative, const std::string& sheet) {
  std::string d = Digest("sheet:" + workbookRelative + "/" + sheet);
  // The first four digest bytes form a big-endian number whose top bit is then cleared, so the id
  // fits a signed 32-bit integer: the bytes 80 00 00 05 give 5.
  uint32_t n = (static_cast<unsigned char>(d[0]) << 24) | (static_cast<unsigned char>(d[1]) << 16) |
               (static_cast<unsigned char>(d[2]) << 8) | static_cast<unsigned char>(d[3]);
  return std::to_string(n & 0x7FFFFFFFu);
}

WorkbookStore::Entry WorkbookStore::Describe(const fs::path& path) const {
  Entry entry;
  entry.path = path;
  // generic_string puts "/" between the parts on every platform, so the ids hashed from this text
  // do not depend on the native separator. The root itself comes out as "." and is stored as "".
  entry.relative = path.lexically_relative(root_).generic_string();
  if (entry.relative == ".") entry.relative.clear();
  entry.name = entry.relative.empty() ? root_.filename().string() : path.filename().string();
  entry.kind = SheetFiles(path).empty() ? Kind::Folder : Kind::Workbook;
  entry.id = entry.kind == Kind::Folder ? FolderId(entry.relative) : WorkbookId(entry.relative);
  return entry;
}

WorkbookStore::Entry WorkbookStore::RootFolder() const {
  Entry root = Describe(root_);
  // The root is the top folder even when it holds sheets of its own.
  root.kind = Kind::Folder;
  // Describe gives a root with sheets a workbook id, so the id has to be replaced together with
  // the kind.
  root.id = FolderId("");
  return root;
}

std::optional<WorkbookStore::Entry> WorkbookStore::Find(Kind kind, const std::string& id) const {
  if (kind == Kind::Folder && id == FolderId("")) return RootFolder();
  // The search goes depth first, with pending as its stack. Only folders are opened further, so a
  // directory inside a workbook is not found.
  std::vector<fs::path> pending = Subfolders(root_);
  while (!pending.empty()) {
    fs::path path = pending.back();
    pending.pop_back();
    Entry entry = Describe(path);
    if (entry.kind == kind && entry.id == id) return entry;
    if (entry.kind == Kind::Folder) {
      for (const fs::path& child : Subfolders(path)) pending.push_back(child);
    }
  }
  return std::nullopt;
}

std::optional<WorkbookStore::Entry> WorkbookStore::FindFolder(const std::string& id) const {
  return Find(Kind::Folder, id);
}

std::optional<WorkbookStore::Entry> WorkbookStore::FindWorkbook(const std::string& id) const {
  return Find(Kind::Workbook, id);
}

std::vector<WorkbookStore::Entry> WorkbookStore::List(const Entry& folder) const {
  std::vector<Entry> entries;
  for (const fs::path& path : Subfolders(folder.path)) entries.push_back(Describe(path));
  return entries;
}

WorkbookStore::Workbook WorkbookStore::Read(const Entry& workbook) const {
  Workbook book;
  Tabrel::QX::GetTableResult& table = book.table;
  table.instruction = "getTable";
  table.result = Tabrel::QX::ReceivedResult::Success;
  table.tableResult = ordered_json::object();
  table.spreadSheetID = workbook.id;
  table.spreadSheetName = workbook.name;
  for (const fs::path& file : SheetFiles(workbook.path)) {
    std::string where = file.string();
    std::vector<CsvRow> rows = CsvReader::ReadFile(where);
    if (rows.empty()) throw std::runtime_error(where + ": no header row");
    const CsvRow& header = rows.front();
    std::set<std::string> seen;
    // Headers become the keys of the sheet's JSON object, where a second equal one would replace
    // the first one's column.
    for (const std::string& cell : header.cells) {
      if (!seen.insert(cell).second) {
        throw std::runtime_error(where + ":" + std::to_string(header.line) + ": the header \"" +
                                 cell + "\" is there twice");
      }
    }
    SheetOrigin origin{file, header.line, {}};
    std::vector<ordered_json> columns(header.cells.size(), ordered_json::array());
    for (size_t r = 1; r < rows.size(); ++r) {
      const CsvRow& row = rows[r];
      if (row.cells.size() != header.cells.size()) {
        throw std::runtime_error(where + ":" + std::to_string(row.line) + ": row has " +
                                 std::to_string(row.cells.size()) + " cells, the header " +
                                 std::to_string(header.cells.size()));
      }
      // Rows turn into columns here: under the headers a:int and b:int, the rows 1,2 and 3,4
      // become a:int [1,3] and b:int [2,4], the cells still as text. The width check above keeps
      // all columns equally long.
      for (size_t c = 0; c < row.cells.size(); ++c) columns[c].push_back(row.cells[c]);
      origin.rowLines.push_back(row.line);
    }
    ordered_json sheet = ordered_json::object();
    for (size_t c = 0; c < header.cells.size(); ++c) sheet[header.cells[c]] = std::move(columns[c]);
    std::string name = file.stem().string();
    table.tableResult[name] = std::move(sheet);
    // Both lists get one element per sheet in the same pass, so index i in them belongs to the
    // i-th sheet read.
    table.TableTypes.push_back(0);
    table.sheetIDList.push_back(SheetId(workbook.relative, name));
    book.origins[name] = std::move(origin);
  }
  return book;
}

fs::path WorkbookStore::SheetFile(const Entry& workbook, const std::string& sheetId) const {
  for (const fs::path& file : SheetFiles(workbook.path)) {
    if (SheetId(workbook.relative, file.stem().string()) == sheetId) return file;
  }
  throw std::runtime_error("workbook " + workbook.name + " has no sheet with the id " + sheetId);
}

WorkbookStore::WriteOutcome WorkbookStore::WriteRow(const Entry& workbook,
                                                    const std::string& sheetId,
                                                    const std::string& key,
                                                    const std::vector<std::string>& values) const {
  fs::path file = SheetFile(workbook, sheetId);
  std::vector<CsvRow> rows = CsvReader::ReadFile(file.string());
  if (rows.empty()) throw std::runtime_error(file.string() + ": no header row");
  size_t columns = rows.front().cells.size();
  if (values.size() != columns) {
    throw std::runtime_error(file.string() + ": the row has " + std::to_string(values.size()) +
                             " cells, the sheet " + std::to_string(columns) + " columns");
  }
  // If the row were stored with another first cell, the next write with this key would not find it
  // and would append a second one.
  if (values.front() != key) {
    throw std::runtime_error(file.string() + ": the row's first cell \"" + values.front() +
                             "\" is not its key \"" + key + "\"");
  }
  std::vector<std::vector<std::string>> cells;
  WriteOutcome outcome = WriteOutcome::Created;
  for (size_t r = 0; r < rows.size(); ++r) {
    // r > 0 keeps a header that equals the key from being overwritten. Once outcome is Updated the
    // test fails, so only the first matching row is replaced and later ones are copied as they
    // are. Keys compare as text: "02" does not match "2".
    if (r > 0 && outcome == WriteOutcome::Created && rows[r].cells.front() == key) {
      cells.push_back(values);
      outcome = WriteOutcome::Updated;
    } else {
      cells.push_back(rows[r].cells);
    }
  }
  if (outcome == WriteOutcome::Created) cells.push_back(values);
  WriteFile(file, CsvWriter::Text(cells));
  return outcome;
}

WorkbookStore::Entry WorkbookStore::CreateWorkbook(const Entry& folder,
                                                   const std::string& name) const {
  // This must come before the join: with an absolute name the "/" operator drops folder.path
  // altogether.
  SafeName::Require(name, "the workbook name");
  fs::path path = folder.path / name;
  if (fs::exists(path)) throw std::runtime_error(path.string() + ": already exists");
  // No folder is created here, so the write has to make the missing parent. It also has to come
  // before Describe, which takes the kind from the files present.
  WriteFile(path / (std::string(kDefaultSheetName) + ".csv"), kDefaultSheet);
  return Describe(path);
}

WorkbookStore::Entry WorkbookStore::CopyExamples(const Entry& folder) const {
  fs::path path = folder.path / kExampleFolder;
  for (int n = 2; fs::exists(path); ++n) {
    path = folder.path / (std::string(kExampleFolder) + " " + std::to_string(n));
  }
  WriteFile(path / kExampleWorkbook / "ExampleData.csv", kExampleSheet);
  // The CSV file lies one level further down, in the workbook's own directory, so Describe reports
  // the new directory as a folder.
  return Describe(path);
}

}  // namespace sheets
