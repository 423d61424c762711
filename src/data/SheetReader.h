#pragma once

#include <cstddef>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "data/CellValue.h"
#include "data/GetTableResult.h"
#include "data/IType.h"

namespace Tabrel::QX {

// The untyped half of loading one row table: finds the sheet in its
// table-set file, splits the column headers and reads cells through their
// codecs. Every failure is reported once, with the file, sheet, column and
// row, to the log and to TableLoadErrors; the caller only stops.
class SheetReader {
 public:
  enum class OpenResult { Missing, Failed, Ready };

  SheetReader(std::string tableSet, std::string sheet);

  // Missing: there is no such table-set file (nothing is reported).
  OpenResult Open();
  // Reads the sheet from a reply of the sheet service instead of the file;
  // origin names the reply in messages. Failures are logged but, as they are
  // not failures of the start-up load, not added to TableLoadErrors.
  OpenResult OpenReply(const GetTableResult& reply, std::string origin);
  size_t ColumnCount() const { return columns_.size(); }
  // The number of cells of the first column (0 without columns).
  size_t RowCount() const { return rowCount_; }

  // Reads cell `row` of column `column` and hands the value to store, which
  // returns false when the field cannot hold it. fieldCount is the number of
  // fields of the row class. False after reporting the failure.
  bool ReadCell(size_t row, size_t column, size_t fieldCount,
                const std::function<bool(CellValue&&)>& store);
  void FailDuplicateKey(size_t row);
  void FailKeyType(size_t row);

 private:
  struct Column {
    std::string header;
    std::string label;
    const IType* codec = nullptr;
    const nlohmann::ordered_json* cells = nullptr;
  };

  OpenResult OpenTable(const GetTableResult& table);
  bool TryEnumPath(size_t row, size_t column, size_t fieldCount,
                   const std::function<bool(CellValue&&)>& store) const;
  const std::string* CellText(size_t row, size_t column) const;
  // column and row are 0-based here, -1 for none.
  void Fail(int column, int row, const std::string& reason, const std::string& text = "");

  std::string tableSet_;
  std::string sheet_;
  std::string file_;
  std::vector<Column> columns_;
  size_t rowCount_ = 0;
  bool recordErrors_ = true;
};

}  // namespace Tabrel::QX
