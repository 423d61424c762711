#include "TableGeneration.h"

#include <atomic>
#include <optional>
#include <sstream>
#include <thread>

#include "CodeGeneratorHostEngine.h"
#include "DataGenerator.h"
#include "QuadraSheetParser.h"
#include "TableRegistryGenerator.h"
#include "data/TypeMap.h"

namespace sheets {

namespace {

// Workbooks are fetched and checked a few at a time: each is one request
// that waits on the service and then parses and checks a large reply.
constexpr size_t kFetchers = 4;

struct Fetched {
  SheetOutcome fetch;
  std::string error;
  std::string output;  // what the client wrote for this request
  std::optional<Tabrel::QX::QuadraSheetParser::Parsed> book;
  std::string name;  // the workbook's
  std::string data;  // the table-set file's text
};

void Fetch(Tabrel::QX::GoogleDriveWebRequester& client, const std::string& id, bool code,
           Fetched& into) {
  std::optional<Tabrel::QX::GetTableResult> reply;
  client.ReadGoogleSpreadSheet(id, [&reply](Tabrel::QX::GetTableResult* read, const std::string*) {
    if (read) reply = std::move(*read);
  });
  into.fetch = client.last;
  if (!into.fetch.ok()) return;
  if (!reply) {
    into.fetch = {SheetOutcome::Kind::BadReply, "getTable: no reply"};
    return;
  }
  try {
    into.book = Tabrel::QX::QuadraSheetParser::Check(std::move(*reply), code);
    into.name = into.book->table.spreadSheetName;
    // Only the sheets' descriptions are needed after this.
    into.data = Tabrel::QX::DataGenerator::Write(std::move(into.book->table));
  } catch (const std::exception& e) {
    into.error = "workbook " + id + ": " + e.what();
  }
}

}  // namespace

TableGeneration::Result TableGeneration::Run(Tabrel::QX::GoogleDriveWebRequester& client,
                                             const Options& options,
                                             const Tabrel::QX::FileWriter& writer) {
  // The codec registry is built before the fetchers read it.
  Tabrel::QX::TypeMap::Init();
  size_t total = options.workbookIds.size();
  std::vector<Fetched> fetched(total);
  std::atomic<size_t> next{0};
  auto fetcher = [&] {
    Tabrel::QX::GoogleDriveWebRequester own = client;
    std::ostringstream output;
    own.out = &output;
    for (size_t i; (i = next++) < total;) {
      Fetch(own, options.workbookIds[i], options.code, fetched[i]);
      fetched[i].output = output.str();
      output.str("");
    }
  };
  std::vector<std::thread> threads;
  for (size_t t = 0; t < std::min(kFetchers, total); ++t) threads.emplace_back(fetcher);
  for (std::thread& thread : threads) thread.join();

  Result result;
  for (size_t i = 0; i < total; ++i) {
    Fetched& f = fetched[i];
    if (client.out) *client.out << f.output;
    client.last = f.fetch;
    if (!f.fetch.ok()) {
      result.fetch = f.fetch;
      return result;
    }
    if (!f.error.empty()) {
      result.error = f.error;
      return result;
    }
    if (options.progress) {
      *options.progress << "generate: " << f.name << " (" << i + 1
                        << " of " << total << ")\n";
    }
  }
  try {
    std::vector<Tabrel::QX::CodeGeneratorHostEngine::SourceFile> code;
    std::vector<Tabrel::QX::SheetInfo> sheets;
    for (const Fetched& f : fetched) {
      for (const Tabrel::QX::SheetInfo& info : f.book->sheets) {
        for (auto& file : Tabrel::QX::CodeGeneratorHostEngine(info, options.notes).Generate())
          code.push_back(std::move(file));
        sheets.push_back(info);
      }
    }
    if (options.code && options.registries) {
      for (auto& file : Tabrel::QX::TableRegistryGenerator(sheets, options.notes).Generate())
        code.push_back(std::move(file));
    }
    for (const Fetched& f : fetched) {
      writer.WriteData(f.name, f.data);
      ++result.files;
    }
    for (const auto& file : code) {
      writer.WriteCS(file.folder, file.name, file.text);
      ++result.files;
    }
  } catch (const std::exception& e) {
    result.error = e.what();
    return result;
  }
  result.workbooks = total;
  return result;
}

}  // namespace sheets
