// Fuzz target: the table-set reader. The first byte picks the table set,
// the rest is its file's text; every table of the set is loaded from it.
// A bad file may only give load errors, never a crash.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/AllTables.h"
#include "data/IFileReader.h"
#include "data/QuadraCore.h"
#include "data/TableLoadErrors.h"
#include "data/TableSetCache.h"
#include "engine/Log.h"

namespace {

// Hands the fuzzer's text out as the one table set.
class FuzzReader : public Tabrel::QX::IFileReader {
 public:
  std::string set;
  std::string text;
  std::optional<std::string> ReadData(const std::string& name, std::string* origin) override {
    if (origin) *origin = name + ".json";
    if (name != set) return std::nullopt;
    return text;
  }
};

std::shared_ptr<FuzzReader>& Reader() {
  static std::shared_ptr<FuzzReader> reader = std::make_shared<FuzzReader>();
  return reader;
}

const std::vector<std::string>& Sets() {
  static const std::vector<std::string> sets = [] {
    std::set<std::string> names;
    for (const AllTables::Entry& table : AllTables::List()) names.insert(table.tableSet);
    return std::vector<std::string>(names.begin(), names.end());
  }();
  return sets;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetStderrEnabled(false);
  Tabrel::QX::QuadraCore::Init(Reader());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  FuzzReader& reader = *Reader();
  reader.set = Sets()[data[0] % Sets().size()];
  reader.text.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
  Tabrel::QX::TableSetCache::Clear();
  Tabrel::QX::TableLoadErrors::Clear();
  for (const AllTables::Entry& table : AllTables::List()) {
    if (reader.set == table.tableSet) table.load(true);
  }
  return 0;
}
