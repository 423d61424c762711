#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/CellValue.h"
#include "data/GetTableResult.h"

namespace Tabrel::QX {

// The untyped half of a row table's live reload and write-back (the typed
// half is SheetRowTable.h): taking a reply apart, writing cells, and saying
// why nothing was sent. Every failure is logged once, naming the table.
class SheetRows {
 public:
  // The reply to reload from: the client's parsed envelope, or the text
  // parsed here. Null (logged) when nothing came, the text is not a JSON
  // object, or the reply is not a Success carrying tables.
  static const GetTableResult* UsableReply(const std::string& table, const GetTableResult* reply,
                                           const std::string* text,
                                           std::optional<GetTableResult>& parsed);
  // The cell text of one field's value, by the codec of its value type or, for
  // an enumeration field, of its enumeration. Empty with error set when there
  // is no codec or it refuses the value.
  static std::optional<std::string> WriteCell(const CellValue& value, const char* enumName,
                                              std::string& error);
  // Logs that there is no sheet client to send through.
  static void NoRequester(const std::string& table, const char* what);
};

}  // namespace Tabrel::QX
