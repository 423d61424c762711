#pragma once

// The typed half of a row table's live reload and write-back; the row
// classes' sources include it, their headers do not.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/IQXRequester.h"
#include "data/Quadrasheet.h"
#include "data/RowTable.h"
#include "data/SheetRows.h"
#include "data/SheetTables.h"
#include "engine/Log.h"

namespace Tabrel::QX {

template <class Row>
std::string TableName() {
  // Appended, not added: g++ 12 sees a copy past the end in `std::string(a) + "."` at -O2.
  std::string name = Row::kTableSet;
  name += '.';
  name += Row::kSheetName;
  return name;
}

// The cell texts of a row, one per field in column order; empty (logged, with
// the table and field) when a field has no codec or no value to write.
template <class Row>
std::optional<std::vector<std::string>> RowCells(const Row& row) {
  std::vector<std::string> cells;
  const std::vector<FieldBinding<Row>>& fields = Row::Fields();
  for (size_t i = 0; i < fields.size(); ++i) {
    std::string error;
    std::optional<std::string> cell =
        SheetRows::WriteCell(fields[i].slot->Read(row), fields[i].enumName, error);
    if (!cell) {
      engine::Log::Error(TableName<Row>() + ", field " + std::to_string(i + 1) +
                         ": cannot be written: " + error);
      return std::nullopt;
    }
    cells.push_back(std::move(*cell));
  }
  return cells;
}

// Reloads the row table from its workbook through the installed sheet client.
// The rows are built into new collections and handed to onLoaded; with
// updateCurrentData they also replace the contents of the map and list the
// game reads, but only once the whole sheet has been read. A dropped request,
// a failed or refused reply, or a bad cell leaves the game's table as it was
// and does not call onLoaded. The map and list objects stay the same.
// requester: the client to send through (default: the installed one).
template <class Row>
void ReloadRowTable(std::map<typename Row::Key, std::shared_ptr<Row>>& map,
                    std::vector<std::shared_ptr<Row>>& list,
                    typename Row::OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData,
                    IQXRequester* requester = Quadrasheet::Requester()) {
  if (!requester) {
    SheetRows::NoRequester(TableName<Row>(), "live reload");
    return;
  }
  requester->ReadGoogleSpreadSheet(
      Row::spreadSheetID, [&map, &list, onLoaded = std::move(onLoaded), updateCurrentData](
                              const GetTableResult* reply, const std::string* text) {
        std::optional<GetTableResult> parsed;
        const GetTableResult* table = SheetRows::UsableReply(TableName<Row>(), reply, text, parsed);
        if (!table) return;
        SheetReader sheet(Row::kTableSet, Row::kSheetName);
        if (sheet.OpenReply(*table, std::string("the sheet service's ") + Row::kTableSet) !=
            SheetReader::OpenResult::Ready)
          return;
        std::map<typename Row::Key, std::shared_ptr<Row>> freshMap;
        std::vector<std::shared_ptr<Row>> freshList;
        if (!ReadRows<Row>(sheet, freshMap, freshList)) return;
        if (updateCurrentData) {
          map = freshMap;
          list = freshList;
        }
        if (onLoaded) onLoaded(freshList, freshMap);
      });
}

// Makes the row's cells and sends them to its sheet through the installed
// sheet client; onWriteCallback comes when the client says the write is over.
// Without a client (the game) nothing is sent and the callback never comes.
template <class Row>
void WriteRow(const Row& data, std::function<void()> onWriteCallback,
              IQXRequester* requester = Quadrasheet::Requester()) {
  std::optional<std::vector<std::string>> cells = RowCells(data);
  if (!cells) return;
  if (!requester) {
    SheetRows::NoRequester(TableName<Row>(), "write-back");
    return;
  }
  requester->WriteObject(Row::spreadSheetID, Row::sheetID, cells->front(), *cells,
                         std::move(onWriteCallback));
}

// The registry entry of a row table (SheetTables); List is its static list.
template <class Row, std::vector<std::shared_ptr<Row>>* List>
SheetTables::Entry SheetEntry() {
  SheetTables::Entry entry;
  entry.tableSet = Row::kTableSet;
  entry.sheetName = Row::kSheetName;
  entry.spreadSheetID = Row::spreadSheetID;
  entry.sheetID = Row::sheetID;
  entry.reload = [](std::function<void(std::size_t)> done) {
    Row::LoadFromGoogle(
        [done](std::vector<std::shared_ptr<Row>>& rows, auto&) {
          if (done) done(rows.size());
        },
        true);
  };
  entry.cells = [] {
    std::vector<std::vector<std::string>> all;
    for (const std::shared_ptr<Row>& row : *List)
      if (std::optional<std::vector<std::string>> cells = RowCells(*row)) all.push_back(*cells);
    return all;
  };
  entry.write = [](const std::string& keyText, std::function<void()> onWritten) {
    for (const std::shared_ptr<Row>& row : *List) {
      std::optional<std::vector<std::string>> cells = RowCells(*row);
      if (cells && cells->front() == keyText) {
        Row::Write(*row, std::move(onWritten));
        return true;
      }
    }
    return false;
  };
  return entry;
}

}  // namespace Tabrel::QX
