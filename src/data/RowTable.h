#pragma once

// Everything a row class needs: the field bindings and the load template.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/InventoryItemInfo.h"
#include "data/FieldBinding.h"
#include "data/RowBlocks.h"
#include "data/RowReload.h"
#include "data/SheetReader.h"
#include "engine/Log.h"

namespace Tabrel::QX {

// Reads every row of an opened sheet into map and list, in sheet order, by
// the value of its first field. False at the first failure, which the sheet
// has reported; the rows read before it stay. A row whose key an earlier row
// already has is the failure after it joins the list: the list then holds
// both rows, the map only the first.
template <class Row>
bool ReadRows(SheetReader& sheet, std::map<typename Row::Key, std::shared_ptr<Row>>& map,
              std::vector<std::shared_ptr<Row>>& list) {
  using Key = typename Row::Key;
  const std::vector<FieldBinding<Row>>& fields = Row::Fields();
  static const size_t keyType = CellValue(std::in_place_type<Key>).index();
  const FieldSlot<Row>& keyField = *fields[0].slot;
  list.reserve(list.size() + sheet.RowCount());
  RowBlocks<Row> blocks;
  for (size_t i = 0; i < sheet.RowCount(); ++i) {
    std::shared_ptr<Row> row = blocks.Next(sheet.RowCount() - i);
    for (size_t j = 0; j < sheet.ColumnCount(); ++j)
      if (!sheet.ReadCell(i, j, fields, *row)) return false;
    const void* address = keyField.ValueType() == keyType ? keyField.Address(*row) : nullptr;
    if (!address) {
      sheet.FailKeyType(i);
      return false;
    }
    const Key& key = *static_cast<const Key*>(address);
    list.push_back(row);
    // Keys mostly come in rising order: then the new node goes last without a search.
    if (map.empty() || map.rbegin()->first < key) {
      map.emplace_hint(map.end(), key, std::move(row));
    } else if (!map.emplace(key, std::move(row)).second) {
      sheet.FailDuplicateKey(i);
      return false;
    }
  }
  return true;
}

// Loads the sheet Row::kSheetName of the table set Row::kTableSet into the
// row class's map and list: every row in file order, by the value of its
// first field. Returns true when the table is completely loaded (or already
// was). A missing table-set file returns false quietly and leaves isLoaded as
// it was. Any other failure records one error in TableLoadErrors, logs it,
// keeps the rows read before it, leaves isLoaded false and returns false;
// nothing is thrown, so the caller can go on with the other tables.
template <class Row>
bool LoadRowTable(std::map<typename Row::Key, std::shared_ptr<Row>>& map,
                  std::vector<std::shared_ptr<Row>>& list, bool& isLoaded, bool forceReload) {
  if (isLoaded && !forceReload) {
    engine::Log::Info(
        std::string(Row::kSheetName) +
        " is already loaded! if you want reload then, forceReload parameter set true");
    return true;
  }
  map.clear();
  list.clear();
  SheetReader sheet(Row::kTableSet, Row::kSheetName);
  SheetReader::OpenResult opened = sheet.Open();
  if (opened == SheetReader::OpenResult::Missing) return false;
  if (opened == SheetReader::OpenResult::Failed) {
    isLoaded = false;
    return false;
  }
  if (!ReadRows<Row>(sheet, map, list)) {
    isLoaded = false;
    return false;
  }
  isLoaded = true;
  return true;
}

}  // namespace Tabrel::QX
