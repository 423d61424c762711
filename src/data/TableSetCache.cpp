#include "data/TableSetCache.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <typeinfo>
#include <utility>
#include <vector>

#include "data/IFileReader.h"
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
CachedSet ReadOne(unsigned parser, const QuadraFileReader& reader,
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

// Files being read ahead on helper threads while this thread fills the tables: each file's
// result is handed over once its thread has finished it.
class ReadAhead {
 public:
  ReadAhead(std::vector<std::string> wanted, std::filesystem::path overrides)
      : wanted_(std::move(wanted)),
        overrides_(std::move(overrides)),
        read_(wanted_.size()),
        done_(wanted_.size(), false) {
    unsigned threads =
        std::min<unsigned>({kMaxThreads, std::max(1u, std::thread::hardware_concurrency()),
                            static_cast<unsigned>(wanted_.size())});
    for (unsigned t = 0; t < threads; ++t) {
      try {
        helpers_.emplace_back([this, t] { Drain(t); });
      } catch (const std::system_error&) {
        break;  // fewer threads only take longer
      }
    }
    if (helpers_.empty()) Drain(0);
  }
  ~ReadAhead() {
    for (std::thread& helper : helpers_) helper.join();
  }
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;

  // The set's result once it is read; empty for a set not read ahead.
  std::optional<CachedSet> Take(const std::string& tableSet) {
    auto it = std::find(wanted_.begin(), wanted_.end(), tableSet);
    if (it == wanted_.end()) return std::nullopt;
    size_t i = static_cast<size_t>(it - wanted_.begin());
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [&] { return done_[i]; });
    return std::move(read_[i]);
  }
  const std::vector<std::string>& Wanted() const { return wanted_; }

 private:
  void Drain(unsigned parser) {
    for (size_t i = next_++; i < wanted_.size(); i = next_++) {
      CachedSet cached = ReadOne(parser, fileReader_, overrides_, wanted_[i]);
      std::lock_guard<std::mutex> lock(mutex_);
      read_[i] = std::move(cached);
      done_[i] = true;
      finished_.notify_all();
    }
  }

  const std::vector<std::string> wanted_;
  const std::filesystem::path overrides_;
  const QuadraFileReader fileReader_;
  std::vector<CachedSet> read_;
  std::vector<bool> done_;
  std::atomic<size_t> next_{0};
  std::mutex mutex_;
  std::condition_variable finished_;
  std::vector<std::thread> helpers_;
};

std::unique_ptr<ReadAhead>& Running() {
  static std::unique_ptr<ReadAhead> running;
  return running;
}

// Waits for the helpers and keeps what they read.
void FinishReadAhead() {
  std::unique_ptr<ReadAhead>& running = Running();
  if (!running) return;
  for (const std::string& tableSet : running->Wanted())
    if (!CachedSets().count(tableSet))
      if (std::optional<CachedSet> cached = running->Take(tableSet))
        CachedSets().emplace(tableSet, std::move(*cached));
  running.reset();
}

}  // namespace

const TableSetCache::Entry& TableSetCache::Get(const std::string& tableSet) {
  auto it = CachedSets().find(tableSet);
  if (it == CachedSets().end() && Running())
    if (std::optional<CachedSet> ahead = Running()->Take(tableSet))
      it = CachedSets().emplace(tableSet, std::move(*ahead)).first;
  if (it == CachedSets().end()) it = CachedSets().emplace(tableSet, ReadLazily(tableSet)).first;
  CachedSet& cached = it->second;
  if (cached.unannounced) {
    QuadraFileReader::Announce(*cached.unannounced);
    cached.unannounced.reset();
  }
  return cached.entry;
}

void TableSetCache::Prefetch(const std::vector<std::string>& tableSets) {
  // Another reader may keep state or log as it reads.
  const IFileReader& reader = QuadraCore::DataReader();
  if (typeid(reader) != typeid(QuadraFileReader)) return;
  FinishReadAhead();
  std::vector<std::string> wanted;
  for (const std::string& tableSet : tableSets)
    if (!CachedSets().count(tableSet) &&
        std::find(wanted.begin(), wanted.end(), tableSet) == wanted.end())
      wanted.push_back(tableSet);
  if (wanted.empty()) return;
  Running() = std::make_unique<ReadAhead>(std::move(wanted), QuadraFileReader::OverrideFolder());
}

void TableSetCache::Clear() {
  Running().reset();
  CachedSets().clear();
}

}  // namespace Tabrel::QX
