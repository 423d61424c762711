/*
 * Gathers many small changes into one open SQLite transaction, after writing each to the change
 * log, and commits them together. Stage runs a change inside a savepoint, appends its record to
 * the log and keeps a copy in staged_; Commit stores the last record's number in the same
 * transaction as the changes. That number lets Recover tell, at the next start, which log records
 * the database lacks. If SQLite drops the open transaction, Restore rebuilds it from staged_. The
 * private methods rely on the caller holding the writer mutex.
 */
#include "backend/StagedCommits.h"

#include <sqlite3.h>

#include <cstdio>
#include <random>
#include <stdexcept>

#include "backend/SqliteConnection.h"
#include "backend/SqliteTransaction.h"

namespace backend {

namespace {

std::uint64_t NewToken() {
  std::random_device device;
  std::uint64_t token = (static_cast<std::uint64_t>(device()) << 32) ^ device();
  // Zero is replaced by 1, so a token is never zero.
  return token == 0 ? 1 : token;
}

// SQLite integers are signed, so a value with its top bit set is stored as a negative number;
// Recover's cast back gives the same 64 bits.
long long AsStored(std::uint64_t value) {
  return static_cast<long long>(value);
}

// Statements run in the order they were recorded. Restore passes a transaction without a record,
// so they are not noted a second time.
void RunAgain(SqlTransaction& tx, const ChangeRecord& record) {
  for (const ChangeRecord::Statement& statement :
       ChangeRecord::Decode(record.bytes(), record.count())) {
    tx.Execute(statement.sql, statement.params);
  }
}

}  // namespace

StagedCommits::StagedCommits(SqliteConnection& writer, std::mutex& writerMutex,
                             std::unique_ptr<ChangeLog> log)
    : writer_(writer), writerMutex_(writerMutex), log_(std::move(log)) {
  std::lock_guard<std::mutex> lock(writerMutex_);
  Recover();
}

StagedCommits::~StagedCommits() {
  std::lock_guard<std::mutex> lock(writerMutex_);
  // A failure is only printed, as a destructor must not throw. The stored mark still lies below
  // these changes, so Recover runs them at the next start.
  if (open_ && !Commit()) {
    std::fprintf(stderr, "storage: %zu changes stay in %s for the next start: %s\n",
                 staged_.size(), log_->path().c_str(), sqlite3_errmsg(writer_.handle()));
  }
}

void StagedCommits::Recover() {
  std::uint64_t applied = 0;
  SqliteTransaction::Run(writer_, "BEGIN IMMEDIATE", [&](SqlTransaction& tx) {
    std::vector<SqlRow> rows = tx.Query("SELECT token, applied FROM change_log WHERE id = 1");
    if (rows.empty()) {
      token_ = NewToken();
      tx.Execute("INSERT INTO change_log(id, token, applied) VALUES(1, ?, 0)", {AsStored(token_)});
    } else {
      token_ = static_cast<std::uint64_t>(rows[0][0].integer());
      applied = static_cast<std::uint64_t>(rows[0][1].integer());
    }
  });
  std::vector<ChangeLog::Record> records = log_->ReadAll(token_);
  std::uint64_t last = applied;
  for (const ChangeLog::Record& record : records) {
    // With applied at 7 and records 6 to 9, records 8 and 9 are counted and last becomes 9.
    if (record.sequence > applied) {
      last = record.sequence;
      ++recovered_;
    }
  }
  // With applied at 7 the log may start at 8 or earlier; a start at 9 means record 8 is lost, and
  // running the later ones without it could give wrong data.
  if (!records.empty() && records.front().sequence > applied + 1) {
    throw std::runtime_error("storage: the change log " + log_->path() + " starts at record " +
                             std::to_string(records.front().sequence) +
                             " but the database holds records up to " + std::to_string(applied) +
                             " only: the ones between are missing");
  }
  if (recovered_ > 0) {
    std::uint64_t running = 0;
    try {
      SqliteTransaction::Run(writer_, "BEGIN IMMEDIATE", [&](SqlTransaction& tx) {
        for (const ChangeLog::Record& record : records) {
          if (record.sequence <= applied) continue;
          running = record.sequence;
          for (const ChangeRecord::Statement& statement : record.statements) {
            tx.Execute(statement.sql, statement.params);
          }
        }
        // Moved in the same transaction as the changes, so a crash leaves both or neither and no
        // record is applied twice.
        tx.Execute("UPDATE change_log SET applied = ? WHERE id = 1", {AsStored(last)});
      });
    } catch (const std::exception& error) {
      throw std::runtime_error("storage: the change log " + log_->path() + ": record " +
                               std::to_string(running) + " could not be run again (" +
                               error.what() + "); nothing of it was changed");
    }
  }
  // Also drops a record cut short, which would end the file for the next.
  if (!log_->Clear()) throw std::runtime_error("storage: the change log " + log_->path() + " cannot be emptied");
  // Numbering goes on from the mark even though the log is now empty; starting again at 1 would
  // make new records look already applied.
  nextSequence_ = last + 1;
}

void StagedCommits::Stage(const std::function<void(SqlTransaction&)>& work) {
  std::lock_guard<std::mutex> lock(writerMutex_);
  if (!broken_.empty()) throw std::runtime_error(broken_);
  if (!open_) Begin();
  if (!writer_.Step("SAVEPOINT staged")) {
    throw std::runtime_error(std::string("storage: SAVEPOINT: ") + sqlite3_errmsg(writer_.handle()));
  }
  ChangeRecord record;
  // A work that goes back to this savepoint takes its statements back out.
  record.Mark("staged");
  SqliteTransaction transaction(writer_, &record);
  try {
    work(transaction);
    // Logged before the savepoint is released, so if the append throws, the change can still be
    // undone alone. Work that wrote nothing uses no number.
    if (!record.empty()) log_->Append(token_, nextSequence_, record);
  } catch (...) {
    Undo();
    throw;
  }
  if (!record.empty()) {
    ++nextSequence_;
    staged_.push_back(std::move(record));
    unsettled_ = staged_.size();
  }
  // In the log already: should the release fail, the change is taken up
  // again from its record with the others.
  if (!writer_.Step("RELEASE staged") || sqlite3_get_autocommit(writer_.handle())) Restore();
  // The age counts from Begin, not from the latest change, so a steady stream cannot put the
  // commit off. A failure here is not thrown, since the change is already in the log.
  if (open_ && Clock::now() - openedAt_ >= kCommitAfter) Commit();
}

void StagedCommits::RunAlone(const std::function<void(SqlTransaction&)>& work) {
  std::lock_guard<std::mutex> lock(writerMutex_);
  // The waiting changes go first: they came earlier, and SQLite refuses a BEGIN inside an open
  // transaction.
  CommitOrThrow();
  // IMMEDIATE takes the write lock at the start, so two processes never
  // deadlock upgrading their read locks.
  SqliteTransaction::Run(writer_, "BEGIN IMMEDIATE", work);
}

void StagedCommits::Settle() {
  std::lock_guard<std::mutex> lock(writerMutex_);
  Commit();
}

void StagedCommits::CommitNow() {
  std::lock_guard<std::mutex> lock(writerMutex_);
  CommitOrThrow();
}

void StagedCommits::CommitOrThrow() {
  // Checked first because Commit returns true when nothing is open, which is also the state after
  // a failed Restore.
  if (!broken_.empty()) throw std::runtime_error(broken_);
  if (!Commit()) {
    throw std::runtime_error(std::string("storage: the changes waiting could not be committed: ") +
                             sqlite3_errmsg(writer_.handle()));
  }
}

void StagedCommits::Begin() {
  if (!writer_.Step("BEGIN IMMEDIATE")) {
    throw std::runtime_error(std::string("storage: BEGIN IMMEDIATE: ") +
                             sqlite3_errmsg(writer_.handle()));
  }
  open_ = true;
  openedAt_ = Clock::now();
}

bool StagedCommits::Commit() {
  if (!open_) return true;
  bool marked = true;
  try {
    SqliteTransaction transaction(writer_);
    // If the waiting changes are numbered 5 to 7, nextSequence_ is 8 and the mark becomes 7.
    // Without the mark no COMMIT is tried, as the next start would then run them twice.
    transaction.Execute("UPDATE change_log SET applied = ? WHERE id = 1",
                        {AsStored(nextSequence_ - 1)});
  } catch (const std::exception&) {
    marked = false;
  }
  if (marked && writer_.Step("COMMIT")) {
    open_ = false;
    staged_.clear();
    unsettled_ = 0;
    // Records behind the database's mark are skipped at the next start, so
    // the file is cut only now and then; should the cut fail, the same.
    if (log_->size() >= kClearPast) log_->Clear();
    return true;
  }
  // Still open, to try again later; or dropped by SQLite, to take up again.
  if (sqlite3_get_autocommit(writer_.handle())) Restore();
  return false;
}

void StagedCommits::Undo() {
  // ROLLBACK TO undoes the statements but leaves the savepoint in place, so it has to be released
  // as well.
  bool undone = writer_.Step("ROLLBACK TO staged") && writer_.Step("RELEASE staged");
  if (!undone || sqlite3_get_autocommit(writer_.handle())) Restore();
}

void StagedCommits::Restore() {
  // Autocommit is off only inside a transaction; when SQLite has already rolled back by itself,
  // there is nothing left to end.
  if (!sqlite3_get_autocommit(writer_.handle())) writer_.Step("ROLLBACK");
  open_ = false;
  if (staged_.empty()) return;
  try {
    Begin();
    SqliteTransaction transaction(writer_);
    // The rebuilt transaction stays open with the mark unchanged; a later Commit writes both.
    for (const ChangeRecord& record : staged_) RunAgain(transaction, record);
  } catch (const std::exception& error) {
    if (!sqlite3_get_autocommit(writer_.handle())) writer_.Step("ROLLBACK");
    open_ = false;
    failed_ = true;
    // From here Stage and CommitOrThrow refuse, and open_ stays false, so Commit never gets as far
    // as clearing the log that still holds these changes.
    broken_ = "storage: the database dropped " + std::to_string(staged_.size()) +
              " changes it had taken and refused them again (" + error.what() +
              "); they are kept in " + log_->path() + " for the next start";
  }
}

}  // namespace backend
