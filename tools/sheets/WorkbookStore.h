#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/GetTableResult.h"

namespace sheets {

// The workbooks of the local sheet service, kept as a folder tree: a directory
// that holds CSV files is a workbook (each file one sheet, sheets in file-name
// order, the first line the headers), any other directory is a folder, and the
// root is the top folder. Ids come from the paths relative to the root, so a
// workbook keeps its id from run to run and a sheet keeps its id when others
// are added beside it. Every failure throws std::runtime_error naming the file
// and, where there is one, the line.
class WorkbookStore {
 public:
  enum class Kind { Folder = 0, Workbook = 1 };
  struct Entry {
    Kind kind = Kind::Folder;
    std::string id;
    std::string name;
    std::string relative;  // path below the root, "/" between parts; "" for the root
    std::filesystem::path path;
  };
  // Where the rows of one sheet came from, for messages.
  struct SheetOrigin {
    std::filesystem::path file;
    int headerLine = 0;
    std::vector<int> rowLines;
  };
  struct Workbook {
    Tabrel::QX::GetTableResult table;
    std::map<std::string, SheetOrigin> origins;
  };
  enum class WriteOutcome { Created, Updated };

  explicit WorkbookStore(std::filesystem::path root);

  static std::string FolderId(const std::string& relative);
  static std::string WorkbookId(const std::string& relative);
  static std::string SheetId(const std::string& workbookRelative, const std::string& sheet);

  const std::filesystem::path& root() const { return root_; }
  Entry RootFolder() const;
  std::optional<Entry> FindFolder(const std::string& id) const;
  std::optional<Entry> FindWorkbook(const std::string& id) const;
  // The workbooks and folders directly inside a folder, by name.
  std::vector<Entry> List(const Entry& folder) const;

  // The workbook in the shape of a getTable reply.
  Workbook Read(const Entry& workbook) const;
  // Replaces the row whose first cell is key, or appends one, and rewrites the
  // sheet's file atomically. values must have one cell per column and start
  // with the key.
  WriteOutcome WriteRow(const Entry& workbook, const std::string& sheetId, const std::string& key,
                        const std::vector<std::string>& values) const;
  // A new workbook in the folder with one sheet holding only a key column.
  Entry CreateWorkbook(const Entry& folder, const std::string& name) const;
  // A new folder "Examples" (or "Examples 2", ...) in the folder, holding the
  // example workbook; returns the new folder.
  Entry CopyExamples(const Entry& folder) const;

 private:
  Entry Describe(const std::filesystem::path& path) const;
  std::optional<Entry> Find(Kind kind, const std::string& id) const;
  std::filesystem::path SheetFile(const Entry& workbook, const std::string& sheetId) const;

  std::filesystem::path root_;
};

}  // namespace sheets
