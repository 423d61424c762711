#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tabrel::QX {

// The sheets of one table-set file as the loader reads them: for every
// sheet its columns in file order, and for every column its header and its
// cell texts. A file is parsed once into this flat index and no parse tree
// is kept: the texts are views into one buffer the index owns (or, for a
// reply of the sheet service, into that reply). Where an object repeats a
// key, the last value counts, in the place of the first.
class TableSetColumns {
 public:
  struct Column {
    std::string_view header;
    // False when the column's value is not an array; it then has no cells.
    bool isArray = false;
    // Empty where a cell is not a text.
    std::vector<std::optional<std::string_view>> cells;
  };
  struct Sheet {
    std::string name;
    // False when the sheet's value is not an object; it then has no columns.
    bool isObject = false;
    std::vector<Column> columns;
  };

  // Parses the text of a table-set file. Empty, with error saying why, when
  // it is not JSON or nests deeper than base::JsonDepth allows.
  static std::optional<TableSetColumns> Parse(std::string_view text, std::string& error);
  // The index of an already parsed tableResult; it must outlive the index.
  static TableSetColumns FromJson(const nlohmann::ordered_json& tableResult);

  // False when the file has no "tableResult" object.
  bool HasTables() const { return hasTables_; }
  // The sheet of this name; null when there is none.
  const Sheet* Find(std::string_view name) const;

 private:
  bool hasTables_ = false;
  std::vector<Sheet> sheets_;
  // The texts of a parsed file, which the views point into.
  std::unique_ptr<char[]> texts_;
};

}  // namespace Tabrel::QX
