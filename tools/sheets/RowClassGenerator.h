#pragma once

#include <optional>
#include <string>
#include <vector>

#include "RowClassNotes.h"
#include "SheetInfo.h"

namespace Tabrel::QX {

// The row-class generator that both variants share (CodeGeneratorHostEngine
// for the game, CodeGenerator for a plain tool): writes the row class of one
// sheet, a header with the fields in column order (the type from the codec
// registry, enumeration columns as their enumeration where the variant has
// them), the table's names and ids, its map and list and its load,
// live-reload and write-back entries, and a source with the field list and
// those entries, which call the variant's helpers. Names that are not C++
// identifiers and type texts outside the codec registry are refused before
// any code is made.
class RowClassGenerator {
 public:
  // One generated file, relative to the code folder.
  struct SourceFile {
    std::string folder;  // the workbook's folder, empty for the top
    std::string name;
    std::string text;
    // The name a file writer is given: "Set.Sheet.h", or the name alone.
    std::string WritePath() const { return folder.empty() ? name : folder + "." + name; }
  };
  // What sets the two variants apart.
  struct Variant {
    std::string madeBy;         // the source file named in the banner
    bool enumerations = false;  // Enum<...> columns are supported
    bool logUnknownTypes = false;  // a type text outside the registry goes to the log too
    std::string ownHeader;      // how the source includes its header: "data/" or ""
    std::vector<std::string> sourceIncludes;
    std::string load;    // the helpers Load, LoadFromGoogle and Write call
    std::string reload;
    std::string write;
  };

  RowClassGenerator(SheetInfo info, const sheets::RowClassNotes* notes, Variant variant);
  virtual ~RowClassGenerator() = default;

  // Throws std::runtime_error naming the workbook, sheet and column at fault.
  void Validate() const;
  // The header and the source; validates first.
  std::vector<SourceFile> Generate() const;

 private:
  struct Column {
    std::string name;
    std::string type;
    std::string init;  // " = 0" for numbers
    std::string binding;
    std::string include;  // the enumeration's header, for enumeration columns
    std::optional<std::string> note;
  };

  std::vector<Column> Columns() const;
  std::string Header(const std::vector<Column>& columns) const;
  std::string Source(const std::vector<Column>& columns) const;
  std::string Where(size_t column) const;
  std::string MadeBy() const;

  SheetInfo info;
  const sheets::RowClassNotes* notes;
  Variant variant;
};

}  // namespace Tabrel::QX
