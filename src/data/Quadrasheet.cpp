/*
 * Drives table loading and sheet generation on top of QuadraCore. Loading walks the AllTables
 * list, while generation sends a request through an IQXRequester and passes the reply text to an
 * IParser together with a writer. The short Generate collects the installed parts and forwards to
 * the long one, which does the work.
 */
#include "data/Quadrasheet.h"

#include <memory>

#include "data/AllTables.h"
#include "data/IParser.h"
#include "data/IQXRequester.h"
#include "data/QuadraCore.h"
#include "data/QuadraFileReader.h"
#include "data/QuadraFileWriter.h"
#include "engine/Log.h"

namespace Tabrel::QX {
namespace {

IQXRequester*& Installed() {
  static IQXRequester* requester = nullptr;
  return requester;
}

}  // namespace

void Quadrasheet::Initalize() {
  // Skipping later calls keeps a reader that was set through QuadraCore::Init afterwards from
  // being replaced.
  if (!Init) QuadraCore::Init(std::make_shared<QuadraFileReader>());
  Init = true;
}

void Quadrasheet::LoadAllData() {
  // An empty text is found at position 0 of every name, so no table is filtered out.
  LoadByNamespaceContains("");
}

void Quadrasheet::LoadByNamespaceContains(const std::string& text) {
  Initalize();
  for (const AllTables::Entry& table : AllTables::List())
    if (std::string(table.tableSet).find(text) != std::string::npos) table.load(false);
}

IQXRequester* Quadrasheet::Requester() {
  return Installed();
}

void Quadrasheet::SetRequester(IQXRequester* requester) {
  Installed() = requester;
}

void Quadrasheet::Generate(const std::string& spreadSheetId, bool code, bool data) {
  Initalize();
  IQXRequester* requester = Requester();
  std::shared_ptr<IParser> parser = QuadraCore::DataParser();
  if (!requester || !parser) {
    // When both are missing, the message names only the sheet client.
    engine::Log::Info("generation of " + spreadSheetId + ": no " +
                      (requester ? "data parser" : "sheet client") +
                      " is installed, nothing was generated");
    return;
  }
  Generate(spreadSheetId, code, data, *requester, std::move(parser),
           std::make_shared<QuadraFileWriter>());
}

void Quadrasheet::Generate(const std::string& spreadSheetId, bool code, bool data,
                           IQXRequester& requester, std::shared_ptr<IParser> parser,
                           std::shared_ptr<IFIleWriter> writer) {
  Initalize();
  // The reply step reads the raw text itself; the client's parse is not used.
  requester.ReadGoogleSpreadSheet(
      spreadSheetId, [parser = std::move(parser), writer = std::move(writer), code, data](
                         GetTableResult*, const std::string* text) {
        if (!text) return;  // the client has said why
        parser->ParseSheet(*text, code, data, writer.get());
      });
}

}  // namespace Tabrel::QX
