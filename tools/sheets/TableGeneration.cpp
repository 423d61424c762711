/*
 * Fetches the workbooks on up to four threads, staging the files of each in memory, then reports
 * and writes them on the calling thread. The results are indexed like the ids, so messages and
 * files keep that order whichever fetch finishes first. Nothing reaches the writer until every
 * fetch has succeeded and the registries are built.
 */
#include "TableGeneration.h"

#include <atomic>
#include <memory>
#include <sstream>
#include <thread>

#include "QuadraSheetParser.h"
#include "StagedFileWriter.h"
#include "TableRegistryGenerator.h"
#include "data/Quadrasheet.h"

namespace sheets {

namespace {

// Workbooks are fetched and made a few at a time: each is one request that
// waits on the service and then parses and checks a large reply.
constexpr size_t kFetchers = 4;

// Filled by the one fetcher that drew its index and read only after the join, so it needs no lock.
struct Workbook {
  SheetOutcome fetch;
  std::string output;  // what the client wrote for this request
  std::shared_ptr<Tabrel::QX::QuadraSheetParser> parser;
  std::shared_ptr<StagedFileWriter> files;
};

// The name of the workbook, from its table-set file.
std::string NameOf(const StagedFileWriter& files) {
  for (const StagedFileWriter::File& file : files.files())
    if (file.data) return file.writePath;
  return "";
}

}  // namespace

TableGeneration::Result TableGeneration::Run(Tabrel::QX::GoogleDriveWebRequester& client,
                                             const Options& options,
                                             Tabrel::QX::IFIleWriter& writer) {
  // The package core is set up before the fetchers use it.
  Tabrel::QX::Quadrasheet::Initalize();
  size_t total = options.workbookIds.size();
  std::vector<Workbook> workbooks(total);
  std::atomic<size_t> next{0};
  auto fetcher = [&] {
    // A copy for each thread, because out and last change with every request.
    Tabrel::QX::GoogleDriveWebRequester own = client;
    std::ostringstream output;
    own.out = &output;
    // Each index goes to one thread: with 2 ids, 0 and 1 are worked on and any later value ends a
    // loop.
    for (size_t i; (i = next++) < total;) {
      Workbook& book = workbooks[i];
      book.parser = std::make_shared<Tabrel::QX::QuadraSheetParser>(options.notes);
      book.files = std::make_shared<StagedFileWriter>();
      Tabrel::QX::Quadrasheet::Generate(options.workbookIds[i], options.code, true, own,
                                        book.parser, book.files);
      book.fetch = own.last;
      // A fetch that went well but staged no table-set file is turned into a failure, so the
      // workbook is not left out silently.
      if (book.fetch.ok() && NameOf(*book.files).empty())
        book.fetch = {SheetOutcome::Kind::BadReply, "getTable: no reply"};
      book.output = output.str();
      output.str("");
    }
  };
  std::vector<std::thread> threads;
  for (size_t t = 0; t < std::min(kFetchers, total); ++t) threads.emplace_back(fetcher);
  for (std::thread& thread : threads) thread.join();

  Result result;
  std::vector<Tabrel::QX::SheetInfo> sheets;
  for (size_t i = 0; i < total; ++i) {
    Workbook& book = workbooks[i];
    if (client.out) *client.out << book.output;
    client.last = book.fetch;
    // The first failure in the order of the ids is the one returned, not the first in time.
    if (!book.fetch.ok()) {
      result.fetch = book.fetch;
      return result;
    }
    if (options.progress) {
      *options.progress << "generate: " << NameOf(*book.files) << " (" << i + 1 << " of " << total
                        << ")\n";
    }
    const auto& described = book.parser->Sheets();
    sheets.insert(sheets.end(), described.begin(), described.end());
  }
  try {
    std::vector<Tabrel::QX::RowClassGenerator::SourceFile> registries;
    // Built before the first write, so an exception here leaves the files on disk untouched.
    if (options.code && options.registries)
      registries = Tabrel::QX::TableRegistryGenerator(sheets, options.notes).Generate();
    for (const Workbook& book : workbooks) {
      book.files->WriteTo(writer);
      result.files += book.files->files().size();
    }
    for (const auto& file : registries) {
      writer.WriteCS(file.WritePath(), file.text);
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
