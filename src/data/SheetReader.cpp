#include "data/SheetReader.h"

#include <nlohmann/json.hpp>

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
  file_ = entry.origin;
  if (!entry.found) return OpenResult::Missing;
  if (!entry.table) {
    Fail(-1, -1, "the file is not valid JSON: " + entry.parseError);
    return OpenResult::Failed;
  }
  return OpenTable(*entry.table);
}

SheetReader::OpenResult SheetReader::OpenReply(const GetTableResult& reply, std::string origin) {
  TypeMap::Init();
  file_ = std::move(origin);
  recordErrors_ = false;
  return OpenTable(reply);
}

SheetReader::OpenResult SheetReader::OpenTable(const GetTableResult& table) {
  const nlohmann::ordered_json& tables = table.tableResult;
  if (!tables.is_object()) {
    Fail(-1, -1, "the file has no \"tableResult\" object");
    return OpenResult::Failed;
  }
  auto sheet = tables.find(sheet_);
  if (sheet == tables.end()) {
    Fail(-1, -1, "the file has no sheet " + CellError::Quote(sheet_));
    return OpenResult::Failed;
  }
  if (!sheet->is_object()) {
    Fail(-1, -1, "the sheet is not an object of columns");
    return OpenResult::Failed;
  }
  for (auto it = sheet->begin(); it != sheet->end(); ++it) {
    Column column;
    column.header = it.key();
    column.cells = &it.value();
    columns_.push_back(std::move(column));
    int index = static_cast<int>(columns_.size()) - 1;
    std::optional<SheetHeader> split = SheetHeader::Split(columns_.back().header);
    if (!split) {
      Fail(index, -1, "the header has no \":\" between the name and the type");
      return OpenResult::Failed;
    }
    columns_.back().label = split->label;
    if (!it.value().is_array()) {
      Fail(index, -1, "the column is not an array of cells");
      return OpenResult::Failed;
    }
    columns_.back().codec = TypeMap::Find(columns_.back().label);
  }
  rowCount_ = columns_.empty() ? 0 : columns_.front().cells->size();
  return OpenResult::Ready;
}

const std::string* SheetReader::CellText(size_t row, size_t column) const {
  const nlohmann::ordered_json& cells = *columns_[column].cells;
  if (row >= cells.size() || !cells[row].is_string()) return nullptr;
  return &cells[row].get_ref<const std::string&>();
}

bool SheetReader::ReadCell(size_t row, size_t column, size_t fieldCount,
                           const std::function<bool(CellValue&&)>& store) {
  const Column& c = columns_[column];
  const std::string* text = CellText(row, column);
  std::string reason;
  if (column >= fieldCount) {
    reason = "the row class has only " + std::to_string(fieldCount) + " fields";
  } else if (row >= c.cells->size()) {
    reason = "the column has only " + std::to_string(c.cells->size()) + " cells";
  } else if (!text) {
    reason = "the cell is not a text";
  } else if (!c.codec) {
    reason = "the type " + CellError::Quote(c.label) + " is not known";
  } else {
    try {
      if (store(c.codec->Read(*text))) return true;
      reason = "the field cannot hold a " + c.label + " value";
    } catch (const std::exception& e) {
      reason = e.what();
    }
  }
  if (TryEnumPath(row, column, fieldCount, store)) return true;
  Fail(static_cast<int>(column), static_cast<int>(row), reason, text ? *text : "");
  return false;
}

bool SheetReader::TryEnumPath(size_t row, size_t column, size_t fieldCount,
                              const std::function<bool(CellValue&&)>& store) const {
  const std::map<std::string, EnumType>& enums = TypeMap::EnumMap();
  if (enums.empty() || column >= fieldCount) return false;
  const std::string* text = CellText(row, column);
  if (!text) return false;
  std::string name = columns_[column].label;
  for (const char* part : {"Enum<", ">"})
    for (size_t at; (at = name.find(part)) != std::string::npos;)
      name.erase(at, std::char_traits<char>::length(part));
  auto it = enums.find(name);
  if (it == enums.end()) return false;
  try {
    return store(CellValue(it->second.Read(*text)));
  } catch (const std::exception&) {
    return false;
  }
}

void SheetReader::FailDuplicateKey(size_t row) {
  const std::string* text = CellText(row, 0);
  std::string key = text ? *text : "";
  Fail(0, static_cast<int>(row),
       "the key " + CellError::Quote(key) + " is already used by an earlier row", key);
}

void SheetReader::FailKeyType(size_t row) {
  Fail(0, static_cast<int>(row), "the first field does not have the key's type");
}

void SheetReader::Fail(int column, int row, const std::string& reason, const std::string& text) {
  TableLoadError error;
  error.tableSet = tableSet_;
  error.file = file_;
  error.sheet = sheet_;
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
  if (recordErrors_) TableLoadErrors::Add(std::move(error));
}

}  // namespace Tabrel::QX
