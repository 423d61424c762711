#include "data/TableSetCache.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <system_error>
#include <thread>
#include <typeinfo>
#include <utility>
#include <vector>

#include "data/QuadraCore.h"
#include "data/QuadraFileReader.h"

namespace Tabrel::QX {
namespace {

// Files read ahead are parsed on at most this many threads, this one among them, each on a
// parser of its own kept between loads.
constexpr unsigned kMaxThreads = TableSetColumns::kParsers;

struct CachedSet {
  TableSetCache::Entry entry;
  // A prefetched override whose read is logged on its first ask.
  std::optional<QuadraFileReader::Found> unannounced;
};

std::map<std::string, CachedSet>& CachedSets() {
  static std::map<std::string, CachedSet> sets;
  return sets;
}

// A reader that treats a missing or unreadable file as an error.
void FailRead(TableSetCache::Entry& entry, const std::string& tableSet, const std::exception& e) {
  entry.found = true;
  if (entry.origin.empty()) entry.origin = tableSet + ".json";
  entry.error = std::string("the file cannot be read: ") + e.what();
}

// parser: the kept parser to use; none for this thread's own.
void ParseInto(TableSetCache::Entry& entry, const std::optional<std::string>& text,
               std::optional<unsigned> parser = std::nullopt) {
  if (!text) return;
  entry.found = true;
  std::string why;
  entry.table =
      parser ? TableSetColumns::ParseOn(*parser, *text, why) : TableSetColumns::Parse(*text, why);
  if (!entry.table) entry.error = "the file is not valid JSON: " + why;
}

CachedSet ReadLazily(const std::string& tableSet) {
  CachedSet cached;
  std::optional<std::string> text;
  try {
    text = QuadraCore::DataReader().ReadData(tableSet, &cached.entry.origin);
  } catch (const std::exception& e) {
    FailRead(cached.entry, tableSet, e);
    return cached;
  }
  ParseInto(cached.entry, text);
  return cached;
}

// Touches nothing shared: safe on any thread.
CachedSet ReadAhead(unsigned parser, const QuadraFileReader& reader,
                    const std::filesystem::path& overrides, const std::string& tableSet) {
  CachedSet cached;
  try {
    QuadraFileReader::Found found = reader.Find(overrides, tableSet);
    cached.entry.origin = found.origin;
    ParseInto(cached.entry, found.text, parser);
    found.text.reset();
    if (found.fromDataFolder) cached.unannounced = std::move(found);
  } catch (const std::exception& e) {
    FailRead(cached.entry, tableSet, e);
  }
  return cached;
}

// Runs work(thread, 0) .. work(thread, count - 1) on up to kMaxThreads threads, this one
// (thread 0) too.
void RunParallel(size_t count, const std::function<void(unsigned, size_t)>& work) {
  unsigned threads =
      std::min<unsigned>({kMaxThreads, std::max(1u, std::thread::hardware_concurrency()),
                          static_cast<unsigned>(count)});
  std::atomic<size_t> next{0};
  auto drain = [&](unsigned thread) {
    for (size_t i = next++; i < count; i = next++) work(thread, i);
  };
  std::vector<std::thread> helpers;
  for (unsigned t = 1; t < threads; ++t) {
    try {
      helpers.emplace_back(drain, t);
    } catch (const std::system_error&) {
      break;  // fewer threads only take longer
    }
  }
  drain(0);
  for (std::thread& helper : helpers) helper.join();
}

}  // namespace

const TableSetCache::Entry& TableSetCache::Get(const std::string& tableSet) {
  auto it = CachedSets().find(tableSet);
  if (it == CachedSets().end()) it = CachedSets().emplace(tableSet, ReadLazily(tableSet)).first;
  CachedSet& cached = it->second;
  if (cached.unannounced) {
    QuadraFileReader::Announce(*cached.unannounced);
    cached.unannounced.reset();
  }
  return cached.entry;
}

void TableSetCache::Prefetch(const std::vector<std::string>& tableSets) {
  IFileReader& reader = QuadraCore::DataReader();
  // Another reader may keep state or log as it reads.
  if (typeid(reader) != typeid(QuadraFileReader)) return;
  const auto& fileReader = static_cast<const QuadraFileReader&>(reader);
  std::vector<std::string> wanted;
  for (const std::string& tableSet : tableSets)
    if (!CachedSets().count(tableSet) &&
        std::find(wanted.begin(), wanted.end(), tableSet) == wanted.end())
      wanted.push_back(tableSet);
  if (wanted.empty()) return;
  std::filesystem::path overrides = QuadraFileReader::OverrideFolder();
  std::vector<CachedSet> read(wanted.size());
  RunParallel(wanted.size(), [&](unsigned thread, size_t i) {
    read[i] = ReadAhead(thread, fileReader, overrides, wanted[i]);
  });
  for (size_t i = 0; i < wanted.size(); ++i) CachedSets().emplace(wanted[i], std::move(read[i]));
}

void TableSetCache::Clear() {
  CachedSets().clear();
}

}  // namespace Tabrel::QX
