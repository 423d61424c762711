#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/CellValue.h"
#include "data/IFileReader.h"
#include "data/IParser.h"

namespace Tabrel::QX {

// The core of the table package: the codec registry, the reader every row
// table is loaded through, and the parser table generation hands its replies
// to.
class QuadraCore {
 public:
  // Builds the codec registry and keeps the reader.
  static void Init(std::shared_ptr<IFileReader> reader);
  // The reader set by Init; a QuadraFileReader before that.
  static IFileReader& DataReader();
  // The parser of table generation; null until the sheet tooling installs
  // one (the game has none). Null removes it.
  static std::shared_ptr<IParser> DataParser();
  static void SetDataParser(std::shared_ptr<IParser> parser);
  // Diagnostic: reads a value text with the codec of a label and logs it.
  // Empty when the label is not registered or the text is refused.
  static std::optional<CellValue> TestRead(const std::string& label, const std::string& text);
};

}  // namespace Tabrel::QX
