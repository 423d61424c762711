#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "backend/ChangeLog.h"
#include "backend/ChangeRecord.h"
#include "backend/SqlTransaction.h"

namespace backend {

class SqliteConnection;

// The writer connection's changes made durable by the change log instead of
// a commit each. A staged change runs inside one open transaction, in a
// savepoint of its own (undone alone when it throws), and its statements are
// written to the log before it returns; the open transaction is committed
// with every change staged in it once it is a few milliseconds old, when its
// stager settles it (the group commit's thread, as soon as no change is
// waiting), before a read that must see it, before a change that commits
// alone, and at close. The database's part of the log (a token and the last
// record committed) is in its table change_log, updated by each commit, so
// the log's records past it are what the next start runs again. When SQLite
// drops the open transaction on an error, the staged changes are run again
// from their records; should that fail too, the storage refuses everything
// until a restart, the log keeping every acknowledged change.
class StagedCommits {
 public:
  // Takes the log over and first runs again what it holds past the
  // database's last commit. Throws std::runtime_error, naming the log,
  // when that cannot be done.
  StagedCommits(SqliteConnection& writer, std::mutex& writerMutex, std::unique_ptr<ChangeLog> log);
  // Commits what is staged; what cannot be stays in the log for the next start.
  ~StagedCommits();
  StagedCommits(const StagedCommits&) = delete;
  StagedCommits& operator=(const StagedCommits&) = delete;

  // Runs the work as a staged change; returns once it is in the log.
  void Stage(const std::function<void(SqlTransaction&)>& work);
  // Runs the work in a transaction of its own, committed before it returns
  // (after what was staged).
  void RunAlone(const std::function<void(SqlTransaction&)>& work);
  // Commits what is staged; a failure leaves it staged for the next try.
  void Settle();
  // True while acknowledged changes wait to be committed, or could not be
  // taken up again: a read must then call CommitNow first.
  bool waiting() const { return unsettled_.load() > 0 || failed_.load(); }
  // Commits what is staged, for a read that must see it; throws when that fails.
  void CommitNow();
  // Changes the start ran again from the log.
  std::size_t recovered() const { return recovered_; }

 private:
  using Clock = std::chrono::steady_clock;
  // How old the open transaction may grow while changes keep coming.
  static constexpr std::chrono::milliseconds kCommitAfter{2};
  // The log is emptied after a commit once it is this long.
  static constexpr std::uint64_t kClearPast = 1u << 20;

  void Recover();
  // The rest, with the writer lock held.
  void Begin();
  bool Commit();
  void Undo();
  void Restore();
  // Commits what is staged or throws.
  void CommitOrThrow();

  SqliteConnection& writer_;
  std::mutex& writerMutex_;
  std::unique_ptr<ChangeLog> log_;
  std::uint64_t token_ = 0;
  std::uint64_t nextSequence_ = 1;
  std::size_t recovered_ = 0;
  std::atomic<bool> open_{false};
  Clock::time_point openedAt_;
  // The records of the changes in the open transaction, to run them again.
  std::vector<ChangeRecord> staged_;
  // staged_.size(), read without the lock.
  std::atomic<std::size_t> unsettled_{0};
  // Set when the staged changes could not be taken up again.
  std::string broken_;
  std::atomic<bool> failed_{false};
};

}  // namespace backend
