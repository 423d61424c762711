#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace simdjson::dom {
class parser;
}

namespace Tabrel::QX {

// The sheets of one table-set file as the loader reads them: for every
// sheet its columns in file order, each with its header, and the cell texts
// row by row, the way rows are filled. A file is parsed once into this flat
// index and no parse tree is kept: the texts are copied, in row order, into
// one buffer the index owns. Where an object repeats a key, the last value
// counts, in the place of the first.
class TableSetColumns {
 public:
  struct Column {
    std::string_view header;
    // False when the column's value is not an array; it then has no cells.
    bool isArray = false;
    // Its cells, counted up to the sheet's row count.
    size_t cellCount = 0;
  };
  // Where a cell's text lies in the buffer.
  struct Cell {
    static constexpr uint32_t kNotText = UINT32_MAX;
    uint32_t offset = 0;
    uint32_t size = kNotText;
  };
  struct Sheet {
    std::string name;
    // False when the sheet's value is not an object; it then has no columns.
    bool isObject = false;
    std::vector<Column> columns;
    // The cells of the first column.
    size_t rowCount = 0;
    // rowCount rows of one cell per column.
    std::vector<Cell> cells;
    const char* texts = nullptr;

    // Empty where the cell is not a text or its column is shorter.
    std::optional<std::string_view> Text(size_t row, size_t column) const {
      const Cell& cell = cells[row * columns.size() + column];
      if (cell.size == Cell::kNotText) return std::nullopt;
      return std::string_view(texts + cell.offset, cell.size);
    }
  };

  // Parses the text of a table-set file. Empty, with error saying why, when
  // it is not JSON, nests deeper than base::JsonDepth allows or is too large.
  static std::optional<TableSetColumns> Parse(std::string_view text, std::string& error);
  // The index of an already parsed tableResult (a reply of the sheet service).
  static TableSetColumns FromJson(const nlohmann::ordered_json& tableResult);

  // False when the file has no "tableResult" object.
  bool HasTables() const { return hasTables_; }
  // The sheet of this name; null when there is none.
  const Sheet* Find(std::string_view name) const;

 private:
  static std::optional<TableSetColumns> ParseWith(simdjson::dom::parser& parser,
                                                  std::string_view text, std::string& error);

  bool hasTables_ = false;
  std::vector<Sheet> sheets_;
  // The texts the cells point into.
  std::unique_ptr<char[]> texts_;
};

}  // namespace Tabrel::QX
