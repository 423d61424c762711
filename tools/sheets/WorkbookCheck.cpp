/*
 * Walks a workbook cell by cell and throws at the first fault it finds. Check goes through sheets,
 * columns and rows; CheckCell finds the codec for the column's label, reads the cell with it and
 * lets CheckValue hold the result against the text, since a codec may return a value for a cell it
 * could not make sense of. Errors gain their position on the way out: the inner functions say what
 * is wrong, and Check adds the sheet or file, the row and the column.
 */
#include "WorkbookCheck.h"

#include <set>
#include <stdexcept>
#include <type_traits>

#include "core/BigInteger.h"
#include "core/Decimal.h"
#include "core/NumberText.h"
#include "data/SheetHeader.h"
#include "data/TypeMap.h"

namespace sheets {

namespace {

using Tabrel::QX::CellValue;
using Tabrel::QX::NumberText;

std::string Quote(const std::string& text) {
  return "\"" + text + "\"";
}

bool Bracketed(const std::string& cell) {
  // The size test comes first because front and back need a non-empty text; "[]" passes, an empty
  // cell does not.
  return cell.size() >= 2 && cell.front() == '[' && cell.back() == ']';
}

// The plain-number codecs read a bad cell as 0; here it must parse strictly.
template <class T>
void CheckNumber(const std::string& cell) {
  bool ok = true;
  const char* what = "a whole number in the column's range";
  if constexpr (std::is_floating_point_v<T>) what = "a number";
  if constexpr (std::is_same_v<T, float>) {
    ok = NumberText::ParseFloat(cell).has_value();
  } else if constexpr (std::is_same_v<T, double>) {
    ok = NumberText::ParseDouble(cell).has_value();
  } else if constexpr (std::is_signed_v<T>) {
    // The limits of T itself bound the value: for a signed 16-bit T, 40000 is a whole number but
    // lies above 32767.
    ok = NumberText::ParseSigned(cell, std::numeric_limits<T>::min(),
                                 std::numeric_limits<T>::max())
             .has_value();
  } else {
    ok = NumberText::ParseUnsigned(cell, std::numeric_limits<T>::max()).has_value();
  }
  if (!ok) throw std::runtime_error(Quote(cell) + " is not " + what);
}

// What the codec read must hold everything the cell said.
void CheckValue(const CellValue& value, const std::string& cell) {
  std::visit(
      [&cell](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        // char16_t counts as arithmetic in C++, so it is kept out here; otherwise a one-letter
        // cell would have to parse as a number.
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, char16_t>) {
          CheckNumber<T>(cell);
        } else if constexpr (std::is_same_v<T, char16_t>) {
          if (v == 0) throw std::runtime_error(Quote(cell) + " is not one character");
        } else if constexpr (std::is_same_v<T, Tabrel::QX::Decimal>) {
          if (!Tabrel::QX::Decimal::Parse(cell)) throw std::runtime_error(Quote(cell) + " is not a decimal");
        } else if constexpr (std::is_same_v<T, BigInteger>) {
          BigInteger parsed;
          if (!BigInteger::TryParse(cell, parsed))
            throw std::runtime_error(Quote(cell) + " is not an integer");
        } else if constexpr (std::is_same_v<T, std::optional<InventoryItemInfo>>) {
          // An empty cell is a valid way to say "no item"; only a text that yielded nothing is a
          // fault.
          if (!v && !cell.empty()) throw std::runtime_error(Quote(cell) + " is not an id:count");
        } else if constexpr (std::is_same_v<T, std::vector<std::optional<InventoryItemInfo>>>) {
          if (!Bracketed(cell))
            throw std::runtime_error(Quote(cell) + " is not a bracketed list such as [] or [1,2]");
          for (const auto& item : v)
            if (!item) throw std::runtime_error(Quote(cell) + " holds a piece that is not id:count");
        } else if constexpr (std::is_same_v<T, Tabrel::QX::IntPair>) {
          if (!v) throw std::runtime_error(Quote(cell) + " is not a pair such as [1,2]");
        } else if constexpr (std::is_same_v<T, std::vector<std::string>> ||
                             std::is_same_v<T, Tabrel::QX::ByteArray> ||
                             std::is_same_v<T, std::string>) {
          // Texts hold anything; a text list without brackets already failed to read.
        } else if constexpr (requires { v.size(); v.begin(); }) {
          // Strings and text lists also have size and begin, so their branch must stay ahead of
          // this one, or plain texts would need brackets.
          if (!Bracketed(cell))
            throw std::runtime_error(Quote(cell) + " is not a bracketed list such as [] or [1,2]");
        }
      },
      value);
}

std::string StripEnum(std::string label) {
  // Both parts are removed wherever they occur: "Enum<Grade>" becomes "Grade" and a bare "Grade"
  // stays as it is, so either finds the same enum.
  for (const char* part : {"Enum<", ">"})
    for (size_t at; (at = label.find(part)) != std::string::npos;)
      label.erase(at, std::char_traits<char>::length(part));
  return label;
}

}  // namespace

void WorkbookCheck::CheckCell(const std::string& label, const std::string& cell) {
  if (const Tabrel::QX::IType* codec = Tabrel::QX::TypeMap::Find(label)) {
    CellValue value;
    try {
      value = codec->Read(cell);
    } catch (const std::exception& e) {
      // Check adds the position only to a std::runtime_error, so other exceptions, such as
      // std::out_of_range, are turned into that type with their message kept.
      throw std::runtime_error(e.what());
    }
    CheckValue(value, cell);
    return;
  }
  const auto& enums = Tabrel::QX::TypeMap::EnumMap();
  auto it = enums.find(StripEnum(label));
  if (it == enums.end()) throw std::runtime_error("unknown type label " + Quote(label));
  try {
    // The value read is dropped; whether the read throws is the whole test.
    it->second.Read(cell);
  } catch (const std::exception& e) {
    throw std::runtime_error(e.what());
  }
}

void WorkbookCheck::Check(const Tabrel::QX::GetTableResult& table,
                          const std::map<std::string, WorkbookStore::SheetOrigin>* origins) {
  const std::string book = table.spreadSheetName;
  if (!table.tableResult.is_object()) {
    throw std::runtime_error(book + ": the workbook has no sheets (no tableResult object)");
  }
  for (const auto& [sheet, columns] : table.tableResult.items()) {
    const WorkbookStore::SheetOrigin* origin = nullptr;
    if (origins && origins->count(sheet)) origin = &origins->at(sheet);
    std::string where = origin ? origin->file.string() : book + ", sheet " + sheet;
    // Row indexes count data rows from 0, without the header: index 0 is reported as the file line
    // in rowLines[0], or as row 1 when there is no origin.
    auto at = [&](size_t row) {
      if (origin && row < origin->rowLines.size())
        return where + ":" + std::to_string(origin->rowLines[row]) + ": ";
      return where + ", row " + std::to_string(row + 1) + ": ";
    };
    if (!columns.is_object()) throw std::runtime_error(where + ": not an object of columns");
    size_t rows = 0;
    bool first = true;
    std::set<std::string> keys;
    for (const auto& [header, cells] : columns.items()) {
      std::optional<Tabrel::QX::SheetHeader> split = Tabrel::QX::SheetHeader::Split(header);
      if (!split) throw std::runtime_error(where + ": header " + Quote(header) + " has no \":\"");
      if (!cells.is_array()) throw std::runtime_error(where + ": column " + Quote(header) +
                                                      " is not an array of cells");
      // The first column sets the row count that the others must match, which also keeps cells[r]
      // below within range.
      if (first) rows = cells.size();
      if (cells.size() != rows) {
        throw std::runtime_error(where + ": column " + Quote(header) + " has " +
                                 std::to_string(cells.size()) + " cells, the first " +
                                 std::to_string(rows));
      }
      for (size_t r = 0; r < rows; ++r) {
        // Tested before get_ref, which on another type would throw a JSON exception that carries
        // no sheet or row.
        if (!cells[r].is_string())
          throw std::runtime_error(at(r) + "column " + header + ": the cell is not a text");
        const std::string& cell = cells[r].get_ref<const std::string&>();
        try {
          CheckCell(split->label, cell);
        } catch (const std::runtime_error& e) {
          throw std::runtime_error(at(r) + "column " + header + ": " + e.what());
        }
        // The loader keys its map by the first column's value and stops at a repeat.
        if (first) {
          const Tabrel::QX::IType* codec = Tabrel::QX::TypeMap::Find(split->label);
          // Writing the read value back gives one spelling per value, so two cells that differ as
          // text but read alike count as a repeat. A label without a codec, such as an enum, has
          // its keys compared as text. CheckCell has already read this same cell without a fault.
          std::string key = codec ? codec->Write(codec->Read(cell)) : cell;
          if (!keys.insert(key).second) throw std::runtime_error(at(r) + "repeated key " + key);
        }
      }
      first = false;
    }
  }
}

}  // namespace sheets
