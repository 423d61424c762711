// Loading every table of the built-in data against a bare parse of the same bytes by the JSON
// parser the loader uses. The built-in data is assets/QXS.Data when all 13 files are there;
// otherwise a data set of the same shape is made from the two-row test fixture, scaled up to a
// few thousand rows in the big tables, in a temporary folder. Counters of BM_LoadAllTables:
// x_simdjson, the load time over the bare parse time (target at most 5, aim 3), and MB_per_s,
// the file bytes loaded per second (target at least 100).
#include <benchmark/benchmark.h>
#include <simdjson.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "data/AllTables.h"
#include "data/TableDataManager.h"
#include "data/TableLoadErrors.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace fs = std::filesystem;

namespace {

// Rows per sheet of the generated set; sheets not named get kOtherRows.
const std::map<std::string, int> kBigSheets = {
    {"StringData", 4000},    {"WeaponLevelData", 3000}, {"HorseLevelData", 3000},
    {"EnemyData", 2000},     {"StageData", 1000},       {"ItemDrop", 1000},
    {"PlayerExpData", 1000}, {"CardLevelData", 600},
};
constexpr int kOtherRows = 50;

struct DataSource {
  fs::path folder;  // the QXS.Data folder
  bool generated = false;
};

std::vector<std::string> TableSets() {
  std::set<std::string> sets;
  for (const AllTables::Entry& table : AllTables::List()) sets.insert(table.tableSet);
  return {sets.begin(), sets.end()};
}

std::string ReadFile(const fs::path& path) {
  std::optional<std::string> text = engine::Files::ReadText(path);
  if (!text) {
    std::fprintf(stderr, "cannot read %s\n", path.string().c_str());
    std::exit(1);
  }
  return *text;
}

// Every sheet of the fixture repeated to its row count; the key column counts up so keys stay
// unique, the other cells cycle through the fixture's rows.
void Generate(const fs::path& target) {
  fs::create_directories(target);
  for (const std::string& tableSet : TableSets()) {
    auto file = nlohmann::ordered_json::parse(
        ReadFile(fs::path(KINGDOMS_TABLE_FIXTURE) / (tableSet + ".json")));
    for (auto& [sheet, columns] : file["tableResult"].items()) {
      auto big = kBigSheets.find(sheet);
      int rows = big == kBigSheets.end() ? kOtherRows : big->second;
      bool first = true;
      for (auto& [header, cells] : columns.items()) {
        nlohmann::ordered_json sample = cells;
        cells = nlohmann::ordered_json::array();
        for (int i = 0; i < rows; ++i) {
          if (first)
            cells.push_back(header.find(": string") != std::string::npos ? "key" + std::to_string(i)
                                                                         : std::to_string(i + 1));
          else
            cells.push_back(sample[static_cast<size_t>(i) % sample.size()]);
        }
        first = false;
      }
    }
    engine::Files::WriteTextAtomic(target / (tableSet + ".json"), file.dump(2));
  }
}

const DataSource& Source() {
  static const DataSource source = [] {
    DataSource s;
    fs::path assets = fs::path(KINGDOMS_SOURCE_ASSETS) / "QXS.Data";
    bool complete = true;
    for (const std::string& tableSet : TableSets())
      complete = complete && fs::exists(assets / (tableSet + ".json"));
    if (complete) {
      s.folder = assets;
      return s;
    }
    s.folder = fs::temp_directory_path() / ("kingdoms-tables-bench-" + std::to_string(::getpid())) /
               "QXS.Data";
    Generate(s.folder);
    s.generated = true;
    return s;
  }();
  return source;
}

// An empty data folder of our own, so no override file takes part.
fs::path DataFolder() {
  return fs::temp_directory_path() / ("kingdoms-tables-bench-data-" + std::to_string(::getpid()));
}

void UseSource() {
  engine::Files::SetResourcesPath(Source().folder.parent_path());
  fs::create_directories(DataFolder());
  engine::Files::SetPersistentDataPath(DataFolder());
}

// Empties every table outside the timing, as at start-up: a forced load from a folder without
// table-set files clears each map and list and reads nothing.
void EmptyTables() {
  engine::Files::SetResourcesPath(DataFolder());
  TableDataManager::LoadAllTables(true);
  Tabrel::QX::TableLoadErrors::Clear();
  engine::Files::SetResourcesPath(Source().folder.parent_path());
}

// Wall clock: the load reads and parses the files on a few threads, which a thread's CPU clock
// would not see.
double WallMs() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The 13 files in memory, padded for the parser, and one parser grown to the largest of them.
struct BareParse {
  std::vector<simdjson::padded_string> files;
  std::size_t bytes = 0;
  simdjson::dom::parser parser;

  BareParse() {
    for (const std::string& tableSet : TableSets()) {
      files.emplace_back(ReadFile(Source().folder / (tableSet + ".json")));
      bytes += files.back().size();
    }
    Run();  // the parser's buffers grow here, outside any timing
  }
  void Run() {
    for (const simdjson::padded_string& file : files) {
      simdjson::dom::element root;
      if (parser.parse(file).get(root) != simdjson::SUCCESS) {
        std::fprintf(stderr, "the bare parse refused a file\n");
        std::exit(1);
      }
      benchmark::DoNotOptimize(root);
    }
  }
};

BareParse& Bare() {
  static BareParse bare;
  return bare;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The machine is shared with other builds, so every iteration also times a bare parse, outside
// the benchmark's own timing, and both by the wall clock (the load runs on several threads); the
// counters come from the medians of those pairs.
void BM_LoadAllTables(benchmark::State& state) {
  UseSource();
  BareParse& bare = Bare();
  std::vector<double> loads;
  std::vector<double> ratios;
  for (auto _ : state) {
    state.PauseTiming();
    EmptyTables();
    double start = WallMs();
    bare.Run();
    double parse = WallMs() - start;
    state.ResumeTiming();
    start = WallMs();
    bool complete = TableDataManager::LoadAllTables(true);
    double load = WallMs() - start;
    if (!complete) {
      state.SkipWithError(Tabrel::QX::TableLoadErrors::All().front().message.c_str());
      return;
    }
    loads.push_back(load);
    ratios.push_back(load / parse);
  }
  if (loads.empty()) return;
  state.counters["x_simdjson"] = Median(ratios);
  state.counters["MB_per_s"] = bare.bytes / 1e6 / (Median(loads) / 1e3);
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The bare parse alone, for its own figure.
void BM_SimdjsonParse(benchmark::State& state) {
  UseSource();
  BareParse& bare = Bare();
  for (auto _ : state) bare.Run();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bare.bytes));
}
BENCHMARK(BM_SimdjsonParse)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  engine::Log::SetStderrEnabled(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  const DataSource& source = Source();
  std::size_t rows = 0;
  for (const AllTables::Entry& table : AllTables::List()) rows += table.rowCount();
  std::printf("data: %s (%s), %zu rows in 53 tables, %.2f MB\n", source.folder.string().c_str(),
              source.generated ? "generated from the test fixture" : "built-in", rows,
              Bare().bytes / 1e6);
  std::error_code ec;
  fs::remove_all(DataFolder(), ec);
  if (source.generated) fs::remove_all(source.folder.parent_path(), ec);
  benchmark::Shutdown();
  return 0;
}
