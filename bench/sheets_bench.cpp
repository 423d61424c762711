// generate of all 13 workbooks from the local sheet service (over loopback,
// through the blocking client) against the demo-data converter on the same
// CSV sources. Both write the same table-set files into a temporary folder.
// Target: generate within 1.5 times the converter's time.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Converter.h"
#include "FileWriter.h"
#include "GoogleDriveWebRequester.h"
#include "SheetService.h"
#include "TableGeneration.h"
#include "WorkbookStore.h"
#include "engine/Log.h"

namespace fs = std::filesystem;

namespace {

const char* kPassword = "bench-password";

fs::path Sources() {
  return fs::path(KINGDOMS_SOURCE_DIR) / "tools" / "demo-data";
}

fs::path OutFolder(const char* name) {
  // The process id keeps two runs on one machine from writing into each other's output. Both
  // benchmarks get a subfolder of this same parent, which is why each removes out.parent_path() at
  // its end and not just its own folder.
  fs::path out = fs::temp_directory_path() / ("kingdoms-sheets-bench-" + std::to_string(::getpid()));
  return out / name;
}

void BM_DemoDataConverter(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  fs::path out = OutFolder("converter");
  size_t files = 0;
  for (auto _ : state) {
    auto built = demodata::Converter(Sources()).Build();
    demodata::Converter::Write(built, out);
    files = built.size();
  }
  state.counters["workbooks"] = static_cast<double>(files);
  // The library multiplies this kind of counter by the iteration count before dividing by the
  // measured time, so the value given is the count of one round: 13 workbooks over 10 rounds in 2
  // seconds reads as 65 per second.
  state.counters["workbooks_per_second"] =
      benchmark::Counter(static_cast<double>(files), benchmark::Counter::kIsIterationInvariantRate);
  fs::remove_all(out.parent_path());
}
BENCHMARK(BM_DemoDataConverter)->Unit(benchmark::kMillisecond);

void BM_GenerateFromLocalService(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  sheets::SheetService service(Sources(), kPassword);
  service.Start(0);
  Tabrel::QX::GoogleDriveWebRequester client;
  client.baseURL = service.address();
  client.password = kPassword;
  sheets::TableGeneration::Options options;
  // The ids are gathered before the loop, so the listing stays out of the timing and each round
  // asks for the same workbooks.
  for (const auto& entry : service.store().List(service.store().RootFolder()))
    options.workbookIds.push_back(entry.id);
  fs::path out = OutFolder("generate");
  Tabrel::QX::FileWriter writer(out, {});
  size_t workbooks = 0;
  for (auto _ : state) {
    sheets::TableGeneration::Result result = sheets::TableGeneration::Run(client, options, writer);
    if (!result.ok()) {
      // SkipWithError only marks the run as failed and does not leave the loop, so the break is
      // needed. Stopping the service and removing the folder still happen after it.
      state.SkipWithError((result.error + result.fetch.message).c_str());
      break;
    }
    workbooks = result.workbooks;
  }
  state.counters["workbooks"] = static_cast<double>(workbooks);
  state.counters["workbooks_per_second"] = benchmark::Counter(
      static_cast<double>(workbooks), benchmark::Counter::kIsIterationInvariantRate);
  service.Stop();
  fs::remove_all(out.parent_path());
}
BENCHMARK(BM_GenerateFromLocalService)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
