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

// Files read ahead are parsed on at most this many threads, this one among them.
constexpr unsigned kMaxThreads = 4;

struct Slot {
  TableSetCache::Entry entry;
  // A prefetched override whose read is logged on its first ask.
  std::optional<QuadraFileReader::Found> unannounced;
};

std::map<std::string, Slot>& Slots() {
  static std::map<std::string, Slot> slots;
  return slots;
}

// A reader that treats a missing or unreadable file as an error.
void FailRead(TableSetCache::Entry& entry, const std::string& tableSet, const std::exception& e) {
  entry.found = true;
  if (entry.origin.empty()) entry.origin = tableSet + ".json";
  entry.error = std::string("the file cannot be read: ") + e.what();
}

void ParseInto(TableSetCache::Entry& entry, const std::optional<std::string>& text) {
  if (!text) return;
  entry.found = true;
  std::string why;
  entry.table = TableSetColumns::Parse(*text, why);
  if (!entry.table) entry.error = "the file is not valid JSON: " + why;
}

Slot ReadLazily(const std::string& tableSet) {
  Slot slot;
  std::optional<std::string> text;
  try {
    text = QuadraCore::DataReader().ReadData(tableSet, &slot.entry.origin);
  } catch (const std::exception& e) {
    FailRead(slot.entry, tableSet, e);
    return slot;
  }
  ParseInto(slot.entry, text);
  return slot;
}

// Touches nothing shared: safe on any thread.
Slot ReadAhead(const QuadraFileReader& reader, const std::filesystem::path& overrides,
               const std::string& tableSet) {
  Slot slot;
  try {
    QuadraFileReader::Found found = reader.Find(overrides, tableSet);
    slot.entry.origin = found.origin;
    ParseInto(slot.entry, found.text);
    found.text.reset();
    if (found.fromDataFolder) slot.unannounced = std::move(found);
  } catch (const std::exception& e) {
    FailRead(slot.entry, tableSet, e);
  }
  return slot;
}

// Runs work(0) .. work(count - 1) on up to kMaxThreads threads, this one too.
void RunParallel(size_t count, const std::function<void(size_t)>& work) {
  unsigned threads = std::min<unsigned>(
      {kMaxThreads, std::max(1u, std::thread::hardware_concurrency()), static_cast<unsigned>(count)});
  std::atomic<size_t> next{0};
  auto drain = [&] {
    for (size_t i = next++; i < count; i = next++) work(i);
  };
  std::vector<std::thread> helpers;
  for (unsigned t = 1; t < threads; ++t) {
    try {
      helpers.emplace_back(drain);
    } catch (const std::system_error&) {
      break;  // fewer threads only take longer
    }
  }
  drain();
  for (std::thread& helper : helpers) helper.join();
}

}  // namespace

const TableSetCache::Entry& TableSetCache::Get(const std::string& tableSet) {
  auto it = Slots().find(tableSet);
  if (it == Slots().end()) it = Slots().emplace(tableSet, ReadLazily(tableSet)).first;
  Slot& slot = it->second;
  if (slot.unannounced) {
    QuadraFileReader::Announce(*slot.unannounced);
    slot.unannounced.reset();
  }
  return slot.entry;
}

void TableSetCache::Prefetch(const std::vector<std::string>& tableSets) {
  IFileReader& reader = QuadraCore::DataReader();
  // Another reader may keep state or log as it reads.
  if (typeid(reader) != typeid(QuadraFileReader)) return;
  const auto& fileReader = static_cast<const QuadraFileReader&>(reader);
  std::vector<std::string> wanted;
  for (const std::string& tableSet : tableSets)
    if (!Slots().count(tableSet) &&
        std::find(wanted.begin(), wanted.end(), tableSet) == wanted.end())
      wanted.push_back(tableSet);
  if (wanted.empty()) return;
  std::filesystem::path overrides = QuadraFileReader::OverrideFolder();
  std::vector<Slot> read(wanted.size());
  RunParallel(wanted.size(),
              [&](size_t i) { read[i] = ReadAhead(fileReader, overrides, wanted[i]); });
  for (size_t i = 0; i < wanted.size(); ++i) Slots().emplace(wanted[i], std::move(read[i]));
}

void TableSetCache::Clear() {
  Slots().clear();
}

}  // namespace Tabrel::QX
