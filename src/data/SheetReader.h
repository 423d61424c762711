#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/CellValue.h"
#include "data/FieldBinding.h"
#include "data/GetTableResult.h"
#include "data/IType.h"
#include "data/TableSetColumns.h"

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
  // not failures of the start-up load, not added to TableLoadErrors. The
  // reply must outlive the reading.
  OpenResult OpenReply(const GetTableResult& reply, std::string origin);
  size_t ColumnCount() const { return columns_.size(); }
  // The number of cells of the first column (0 without columns).
  size_t RowCount() const { return rowCount_; }

  // Reads cell `row` of column `column` into the field that column fills.
  // The usual cell goes straight from its text into the field; anything
  // else takes the general way below. False after reporting the failure.
  template <class Row>
  bool ReadCell(size_t row, size_t column, const std::vector<FieldBinding<Row>>& fields,
                Row& target) {
    const Column& c = columns_[column];
    if (column < fields.size() && c.codec && row < c.cellCount) {
      if (std::optional<std::string_view> text = cells_->Text(row, column)) {
        try {
          if (fields[column].slot->Fill(target, c.codec->valueType, *text)) return true;
        } catch (const std::exception&) {
          // The general way reads it again and reports why.
        }
      }
    }
    return ReadCellByValue(row, column, fields.size(), [&](CellValue&& value) {
      return fields[column].slot->Store(target, std::move(value));
    });
  }
  // The general way: reads the cell as a value and hands it to store, which
  // returns false when the field cannot hold it; tries the enumeration path
  // when that fails. fieldCount is the number of fields of the row class.
  // False after reporting the failure.
  bool ReadCellByValue(size_t row, size_t column, size_t fieldCount,
                       const std::function<bool(CellValue&&)>& store);
  void FailDuplicateKey(size_t row);
  void FailKeyType(size_t row);

 private:
  struct Column {
    std::string header;
    std::string label;
    const IType* codec = nullptr;
    size_t cellCount = 0;
  };

  OpenResult OpenTable(const TableSetColumns& table);
  bool TryEnumPath(size_t row, size_t column, size_t fieldCount,
                   const std::function<bool(CellValue&&)>& store) const;
  std::optional<std::string_view> CellText(size_t row, size_t column) const;
  // column and row are 0-based here, -1 for none.
  void Fail(int column, int row, const std::string& reason, std::string_view text = {});

  std::string tableSet_;
  std::string sheet_;
  std::string file_;
  // The index of a reply; a file's index belongs to TableSetCache.
  std::optional<TableSetColumns> reply_;
  const TableSetColumns::Sheet* cells_ = nullptr;
  std::vector<Column> columns_;
  size_t rowCount_ = 0;
  bool recordErrors_ = true;
};

}  // namespace Tabrel::QX
