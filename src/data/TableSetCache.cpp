#include "data/TableSetCache.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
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

// Files are read ahead on at most this many helper threads, beside this one.
constexpr unsigned kMaxHelpers = 4;

struct CachedSet {
  TableSetCache::Entry entry;
  // A prefetched override whose read is logged on its first ask.
  std::optional<QuadraFileReader::Found> unannounced;
  // The file's size, which orders the helpers' reading in the next load.
  size_t bytes = 0;
};

// The size of each table set's file when it was last found; only the loading thread uses it.
std::map<std::string, size_t>& SizesSeen() {
  static std::map<std::string, size_t> sizes;
  return sizes;
}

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

void ParseInto(TableSetCache::Entry& entry, const std::optional<std::string>& text) {
  if (!text) return;
  entry.found = true;
  std::string why;
  entry.table = TableSetColumns::Parse(*text, why);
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
  cached.bytes = text ? text->size() : 0;
  ParseInto(cached.entry, text);
  return cached;
}

// Touches nothing shared: safe on any thread.
CachedSet ReadOne(const QuadraFileReader& reader, const std::filesystem::path& overrides,
                  const std::string& tableSet) {
  CachedSet cached;
  try {
    QuadraFileReader::Found found = reader.Find(overrides, tableSet);
    cached.entry.origin = found.origin;
    cached.bytes = found.text ? found.text->size() : 0;
    ParseInto(cached.entry, found.text);
    found.text.reset();
    if (found.fromDataFolder) cached.unannounced = std::move(found);
  } catch (const std::exception& e) {
    FailRead(cached.entry, tableSet, e);
  }
  return cached;
}

// The files of one load, read ahead by the helper threads while this thread fills the tables:
// each file's result is handed over once it is read. A set no helper has begun when this
// thread asks for it is read here at once, so this thread never waits for a helper to wake.
// The helpers begin with the files that were largest in the last load, which take longest.
class ReadAhead {
 public:
  ReadAhead(std::vector<std::string> wanted, std::filesystem::path overrides)
      : wanted_(std::move(wanted)),
        overrides_(std::move(overrides)),
        read_(wanted_.size()),
        state_(wanted_.size(), State::Waiting),
        inOrder_(wanted_.size()),
        largestFirst_(wanted_.size()) {
    std::vector<size_t> bytes;
    for (const std::string& tableSet : wanted_) {
      auto seen = SizesSeen().find(tableSet);
      bytes.push_back(seen == SizesSeen().end() ? 0 : seen->second);
    }
    for (size_t i = 0; i < wanted_.size(); ++i) inOrder_[i] = largestFirst_[i] = i;
    std::stable_sort(largestFirst_.begin(), largestFirst_.end(),
                     [&](size_t a, size_t b) { return bytes[a] > bytes[b]; });
  }
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;

  // The set's result once it is read; empty for a set not read ahead.
  std::optional<CachedSet> Take(const std::string& tableSet) {
    auto it = std::find(wanted_.begin(), wanted_.end(), tableSet);
    if (it == wanted_.end()) return std::nullopt;
    size_t i = static_cast<size_t>(it - wanted_.begin());
    std::unique_lock<std::mutex> lock(mutex_);
    if (state_[i] == State::Waiting) {
      state_[i] = State::Taken;
      lock.unlock();
      return ReadOne(fileReader_, overrides_, wanted_[i]);
    }
    // Rather than sleep while a helper reads it, read a later set no thread has begun.
    while (state_[i] == State::Reading) {
      std::optional<size_t> later = ClaimLocked(inOrder_, nextInOrder_);
      if (!later) {
        finished_.wait(lock, [&] { return state_[i] != State::Reading; });
        break;
      }
      lock.unlock();
      CachedSet cached = ReadOne(fileReader_, overrides_, wanted_[*later]);
      lock.lock();
      read_[*later] = std::move(cached);
      state_[*later] = State::Read;
    }
    if (state_[i] != State::Read) return std::nullopt;
    state_[i] = State::Taken;
    return std::move(read_[i]);
  }
  const std::vector<std::string>& Wanted() const { return wanted_; }

  // A helper's part: reads sets no thread has begun until none is left.
  void Drain() {
    for (std::optional<size_t> i = Claim(); i; i = Claim()) {
      CachedSet cached = ReadOne(fileReader_, overrides_, wanted_[*i]);
      std::lock_guard<std::mutex> lock(mutex_);
      read_[*i] = std::move(cached);
      state_[*i] = State::Read;
      finished_.notify_all();
    }
  }
  // Ends the load's reading: no helper begins another set, the sets being read are waited for
  // and what was read but not taken is dropped.
  void Close() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (State& state : state_)
      if (state == State::Waiting) state = State::Taken;
    finished_.wait(lock, [&] {
      return std::find(state_.begin(), state_.end(), State::Reading) == state_.end();
    });
    read_.clear();
  }

 private:
  // Waiting: no thread has begun it. Reading: a helper reads it. Read: its result waits in
  // read_. Taken: handed over, read by the asking thread itself, or given up.
  enum class State { Waiting, Reading, Read, Taken };

  // A helper's next set: the largest no thread has begun, now marked as being read.
  std::optional<size_t> Claim() {
    std::lock_guard<std::mutex> lock(mutex_);
    return ClaimLocked(largestFirst_, nextLargest_);
  }
  // The first set in order no thread has begun, now marked as being read; next is where the
  // search goes on the next time.
  std::optional<size_t> ClaimLocked(const std::vector<size_t>& order, size_t& next) {
    for (; next < order.size(); ++next)
      if (state_[order[next]] == State::Waiting) {
        state_[order[next]] = State::Reading;
        return order[next++];
      }
    return std::nullopt;
  }

  const std::vector<std::string> wanted_;
  const std::filesystem::path overrides_;
  const QuadraFileReader fileReader_;
  std::vector<CachedSet> read_;
  std::vector<State> state_;
  // The sets by index, as the tables ask for them and by their last size.
  std::vector<size_t> inOrder_;
  std::vector<size_t> largestFirst_;
  size_t nextInOrder_ = 0;
  size_t nextLargest_ = 0;
  std::mutex mutex_;
  std::condition_variable finished_;
};

// The helper threads, started on the first read-ahead and kept for the whole run, each with
// its parser grown to the largest file: on a busy machine a new thread can take milliseconds to
// start, longer than the reading it would do. Between loads they sleep. The loading thread
// wakes one and that one the others: each wake-up may hand the waker's processor over.
class ReadAheadHelpers {
 public:
  static ReadAheadHelpers& Instance() {
    static ReadAheadHelpers helpers;
    return helpers;
  }
  ~ReadAheadHelpers() {
    stopping_ = true;
    jobNumber_.fetch_add(1);
    jobNumber_.notify_all();
    for (std::thread& helper : threads_) helper.join();
  }
  ReadAheadHelpers(const ReadAheadHelpers&) = delete;
  ReadAheadHelpers& operator=(const ReadAheadHelpers&) = delete;

  // Hands the helpers the load's files.
  void Start(const std::shared_ptr<ReadAhead>& job) {
    job_.store(job);
    jobNumber_.fetch_add(1);
    jobNumber_.notify_one();
  }

 private:
  ReadAheadHelpers() {
    unsigned count = std::min(kMaxHelpers, std::max(1u, std::thread::hardware_concurrency()));
    for (unsigned t = 0; t < count; ++t) {
      try {
        threads_.emplace_back([this] { Serve(); });
      } catch (const std::system_error&) {
        break;  // fewer helpers only take longer: the loading thread reads what is left
      }
    }
  }
  void Serve() {
    uint32_t done = 0;
    while (true) {
      jobNumber_.wait(done);
      if (stopping_) return;
      done = jobNumber_.load();
      jobNumber_.notify_all();  // the helpers still asleep; those done with this job sleep on
      if (std::shared_ptr<ReadAhead> job = job_.load()) job->Drain();
    }
  }

  std::atomic<std::shared_ptr<ReadAhead>> job_;
  std::atomic<uint32_t> jobNumber_{0};
  std::atomic<bool> stopping_{false};
  std::vector<std::thread> threads_;
};

std::shared_ptr<ReadAhead>& Running() {
  static std::shared_ptr<ReadAhead> running;
  return running;
}

// Ends the running read-ahead, if any.
void StopReadAhead() {
  if (!Running()) return;
  Running()->Close();
  Running().reset();
}

// Keeps what the helpers read, waiting for sets still being read, and ends the read-ahead.
void FinishReadAhead() {
  std::shared_ptr<ReadAhead>& running = Running();
  if (!running) return;
  for (const std::string& tableSet : running->Wanted())
    if (!CachedSets().count(tableSet))
      if (std::optional<CachedSet> cached = running->Take(tableSet))
        CachedSets().emplace(tableSet, std::move(*cached));
  StopReadAhead();
}

}  // namespace

const TableSetCache::Entry& TableSetCache::Get(const std::string& tableSet) {
  auto it = CachedSets().find(tableSet);
  if (it == CachedSets().end() && Running())
    if (std::optional<CachedSet> ahead = Running()->Take(tableSet))
      it = CachedSets().emplace(tableSet, std::move(*ahead)).first;
  if (it == CachedSets().end()) it = CachedSets().emplace(tableSet, ReadLazily(tableSet)).first;
  CachedSet& cached = it->second;
  if (cached.entry.found) SizesSeen()[tableSet] = cached.bytes;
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
  Running() = std::make_shared<ReadAhead>(std::move(wanted), QuadraFileReader::OverrideFolder());
  ReadAheadHelpers::Instance().Start(Running());
}

void TableSetCache::Clear() {
  StopReadAhead();
  CachedSets().clear();
}

}  // namespace Tabrel::QX
