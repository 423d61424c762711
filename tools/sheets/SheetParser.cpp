/*
 * Takes a reply through a chain of checks to generated files. The text becomes a JSON object, its
 * envelope must say Success, and Check then tests the workbook name and the tables and, with code
 * asked for, describes each sheet. ParseSheet collects the output in memory and calls the writer
 * after that. The static steps keep no state, so they also serve a caller that wants only the
 * checked table.
 */
#include "SheetParser.h"

#include <iterator>
#include <stdexcept>

#include "DataGenerator.h"
#include "SafeName.h"
#include "SheetReplies.h"
#include "WorkbookCheck.h"
#include "data/SheetHeader.h"

namespace Tabrel::QX {

SheetParser::SheetParser(const sheets::RowClassNotes* notes) : notes(notes) {}

SheetParser::Parsed SheetParser::Parse(const std::string& sheetJsonData, bool withCode) {
  std::optional<nlohmann::ordered_json> json = sheets::SheetReplies::Object(sheetJsonData);
  if (!json) throw std::runtime_error("the reply is not a JSON object");
  // The envelope is read first, so a refusal is reported by its result name and never reaches the
  // table conversion.
  ReceivedData envelope = sheets::SheetReplies::Envelope(*json);
  if (envelope.result != ReceivedResult::Success) {
    throw std::runtime_error(std::string("the reply is not a Success but ") +
                             sheets::SheetReplies::ResultName(envelope.result));
  }
  return Check(GetTableResult::FromJson(std::move(*json)), withCode);
}

SheetParser::Parsed SheetParser::Check(GetTableResult reply, bool withCode) {
  if (reply.result != ReceivedResult::Success) {
    throw std::runtime_error(std::string("the reply is not a Success but ") +
                             sheets::SheetReplies::ResultName(reply.result));
  }
  Parsed parsed;
  parsed.table = std::move(reply);
  // The reference is taken after the move, so the checks and Describe read the table that is
  // returned.
  const GetTableResult& table = parsed.table;
  if (!table.tableResult.is_object()) throw std::runtime_error("the reply holds no tables");
  sheets::SafeName::Require(table.spreadSheetName, "the workbook name");
  sheets::WorkbookCheck::Check(table);
  if (withCode) {
    for (size_t n = 0; n < table.tableResult.size(); ++n) parsed.sheets.push_back(Describe(table, n));
  }
  return parsed;
}

SheetInfo SheetParser::Describe(const GetTableResult& table, size_t sheetNumber) {
  // sheetNumber is a position shared by tableResult and sheetIDList: sheet 2 takes the id at index
  // 2, so both must keep the same order.
  auto sheet = table.tableResult.begin();
  std::advance(sheet, sheetNumber);
  SheetInfo info;
  info.spreadSheetID = table.spreadSheetID;
  info.sheetFileName = table.spreadSheetName;
  info.sheetName = sheet.key();
  if (sheetNumber >= table.sheetIDList.size()) {
    throw std::runtime_error(table.spreadSheetName + ", sheet " + info.sheetName +
                             ": the reply's sheetIDList has no id for it");
  }
  info.sheetID = table.sheetIDList[sheetNumber];
  for (const auto& [header, cells] : sheet.value().items()) {
    std::optional<SheetHeader> split = SheetHeader::Split(header);
    if (!split) {
      throw std::runtime_error(table.spreadSheetName + ", sheet " + info.sheetName +
                               ": the header \"" + header + "\" has no \":\"");
    }
    info.sheetVariableNames.push_back(split->name);
    info.sheetTypes.push_back(split->label);
    info.isEnumChecks.push_back(split->label.find("Enum<") != std::string::npos);
  }
  return info;
}

void SheetParser::ParseSheet(const std::string& sheetJsonData, bool generateCs,
                             bool generateJson, IFIleWriter* writer) {
  Parsed parsed = Parse(sheetJsonData, generateCs);
  std::vector<RowClassGenerator::SourceFile> code;
  for (const SheetInfo& info : parsed.sheets) {
    for (auto& file : Code(info)) code.push_back(std::move(file));
  }
  // The name is copied here because the table is moved into DataGenerator::Write below.
  std::string name = parsed.table.spreadSheetName;
  std::string data;
  if (generateJson) data = DataGenerator::Write(std::move(parsed.table));
  if (writer) {
    if (generateJson) writer->WriteData(name, data);
    for (const auto& file : code) writer->WriteCS(file.WritePath(), file.text);
  }
  // Appended last: if generating or writing throws, the list stays as it was.
  sheets_.insert(sheets_.end(), parsed.sheets.begin(), parsed.sheets.end());
}

}  // namespace Tabrel::QX
