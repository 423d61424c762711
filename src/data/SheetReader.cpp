/*
 * Turns one sheet into typed cells and reports failures with their place. Open takes the column
 * index from the shared cache and OpenReply builds one from a reply; both end in OpenTable, which
 * has to return Ready before a cell is read, because reading relies on cells_ and columns_.
 * ReadCellByValue tries the column's codec, then the enumerations, and reports only when both
 * refuse. Reports go through Fail, which uses the file name and recording flag as opening left
 * them.
 */
#include "data/SheetReader.h"

#include "data/CellError.h"
#include "data/SheetHeader.h"
#include "data/TableLoadErrors.h"
#include "data/TableSetCache.h"
#include "data/TypeMap.h"
#include "engine/Log.h"

namespace Tabrel::QX {

SheetReader::SheetReader(std::string tableSet, std::string sheet)
    : tableSet_(std::move(tableSet)), sheet_(std::move(sheet)) {}

SheetReader::OpenResult SheetReader::Open() {
  TypeMap::Init();
  const TableSetCache::Entry& entry = TableSetCache::Get(tableSet_);
  // Set before the checks, so that a failure message can name the file.
  file_ = entry.origin;
  if (!entry.found) return OpenResult::Missing;
  if (!entry.table) {
    Fail(-1, -1, entry.error);
    return OpenResult::Failed;
  }
  return OpenTable(*entry.table);
}

SheetReader::OpenResult SheetReader::OpenReply(const GetTableResult& reply, std::string origin) {
  TypeMap::Init();
  file_ = std::move(origin);
  // Switched off before OpenTable, whose failures already consult it.
  recordErrors_ = false;
  // Kept in a member because cells_ will point into it after this call returns.
  reply_ = TableSetColumns::FromJson(reply.tableResult);
  return OpenTable(*reply_);
}

SheetReader::OpenResult SheetReader::OpenTable(const TableSetColumns& table) {
  if (!table.HasTables()) {
    Fail(-1, -1, "the file has no \"tableResult\" object");
    return OpenResult::Failed;
  }
  const TableSetColumns::Sheet* sheet = table.Find(sheet_);
  if (!sheet) {
    Fail(-1, -1, "the file has no sheet " + CellError::Quote(sheet_));
    return OpenResult::Failed;
  }
  if (!sheet->isObject) {
    Fail(-1, -1, "the sheet is not an object of columns");
    return OpenResult::Failed;
  }
  cells_ = sheet;
  for (const TableSetColumns::Column& cells : sheet->columns) {
    Column column;
    column.header = cells.header;
    column.cellCount = cells.cellCount;
    // Added before the header is checked, because Fail looks the header up in columns_ by index.
    columns_.push_back(std::move(column));
    int index = static_cast<int>(columns_.size()) - 1;
    std::optional<SheetHeader> split = SheetHeader::Split(columns_.back().header);
    if (!split) {
      Fail(index, -1, "the header has no \":\" between the name and the type");
      return OpenResult::Failed;
    }
    columns_.back().label = split->label;
    if (!cells.isArray) {
      Fail(index, -1, "the column is not an array of cells");
      return OpenResult::Failed;
    }
    // An unknown type is not a failure yet: the codec stays null and the first cell read either
    // matches an enumeration or reports it. A sheet without rows therefore opens with unknown
    // types.
    columns_.back().codec = TypeMap::Find(columns_.back().label);
  }
  rowCount_ = sheet->rowCount;
  return OpenResult::Ready;
}

std::optional<std::string_view> SheetReader::CellText(size_t row, size_t column) const {
  // Columns may be shorter than the first one, which sets the row count. With 5 rows and a column
  // of 3 cells, row 3 has no text here.
  if (row >= columns_[column].cellCount) return std::nullopt;
  return cells_->Text(row, column);
}

bool SheetReader::ReadCellByValue(size_t row, size_t column, size_t fieldCount,
                                  const std::function<bool(CellValue&&)>& store) {
  const Column& c = columns_[column];
  std::optional<std::string_view> text = CellText(row, column);
  std::string reason;
  // Tested before store is called, since the store that ReadCell passes indexes the row class's
  // fields by column.
  if (column >= fieldCount) {
    reason = "the row class has only " + std::to_string(fieldCount) + " fields";
  } else if (row >= c.cellCount) {
    reason = "the column has only " + std::to_string(c.cellCount) + " cells";
  } else if (!text) {
    reason = "the cell is not a text";
  } else if (!c.codec) {
    reason = "the type " + CellError::Quote(c.label) + " is not known";
  } else {
    try {
      if (store(c.codec->Read(std::string(*text)))) return true;
      reason = "the field cannot hold a " + c.label + " value";
    } catch (const std::exception& e) {
      reason = e.what();
    }
  }
  // The reason found above is kept, so when this fails too the report tells why the ordinary
  // reading failed.
  if (TryEnumPath(row, column, fieldCount, store)) return true;
  Fail(static_cast<int>(column), static_cast<int>(row), reason, text.value_or(""));
  return false;
}

bool SheetReader::TryEnumPath(size_t row, size_t column, size_t fieldCount,
                              const std::function<bool(CellValue&&)>& store) const {
  const std::map<std::string, EnumType>& enums = TypeMap::EnumMap();
  if (enums.empty() || column >= fieldCount) return false;
  std::optional<std::string_view> text = CellText(row, column);
  if (!text) return false;
  std::string name = columns_[column].label;
  // Strips the wrapper wherever it occurs: "Enum<Rank>" becomes "Rank", the key looked up in the
  // map. A bare "Rank" works as well.
  for (const char* part : {"Enum<", ">"})
    for (size_t at; (at = name.find(part)) != std::string::npos;)
      name.erase(at, std::char_traits<char>::length(part));
  auto it = enums.find(name);
  if (it == enums.end()) return false;
  try {
    return store(CellValue(it->second.Read(std::string(*text))));
  } catch (const std::exception&) {
    // Swallowed because the caller still holds a reason and reports the failure once.
    return false;
  }
}

void SheetReader::FailDuplicateKey(size_t row) {
  // Column 0 is the key column, the same one whose field ReadRows uses as the key.
  std::string key(CellText(row, 0).value_or(""));
  Fail(0, static_cast<int>(row),
       "the key " + CellError::Quote(key) + " is already used by an earlier row", key);
}

void SheetReader::FailKeyType(size_t row) {
  Fail(0, static_cast<int>(row), "the first field does not have the key's type");
}

void SheetReader::Fail(int column, int row, const std::string& reason, std::string_view text) {
  TableLoadError error;
  error.tableSet = tableSet_;
  error.file = file_;
  error.sheet = sheet_;
  // Stored 1-based, so the -1 that stands for none becomes 0.
  error.column = column + 1;
  error.row = row + 1;
  error.text = text;
  error.message = file_ + ", sheet " + sheet_;
  if (column >= 0) {
    error.header = columns_[static_cast<size_t>(column)].header;
    error.message +=
        ", column " + std::to_string(column + 1) + " " + CellError::Quote(error.header);
  }
  if (row >= 0) error.message += ", row " + std::to_string(row + 1);
  error.message += ": " + reason;
  engine::Log::Error(error.message);
  // Comes last because the move gives away the message that was just logged.
  if (recordErrors_) TableLoadErrors::Add(std::move(error));
}

}  // namespace Tabrel::QX
