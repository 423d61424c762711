// Changes staged in one open transaction and made durable by the change log:
// a read sees them, a change that fails leaves nothing, a staged change may
// not end the shared transaction, and after a crash the next start runs
// again exactly what was acknowledged.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "backend/ChangeLog.h"
#include "backend/ChangeRecord.h"
#include "backend/SqliteStorage.h"

namespace test {
namespace {

using backend::SqlTransaction;
using backend::SqliteStorage;
using backend::SqlValue;

// One whole number the statement yields, read straight from the file.
std::int64_t NumberIn(const std::string& file, const std::string& sql) {
  sqlite3* db = nullptr;
  // Stays -1 when the file does not open, the statement fails or no row comes, which no count can
  // be mistaken for.
  std::int64_t value = -1;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      value = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return value;
}

std::string FileBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class StagedCommitsTest : public ::testing::Test {
 protected:
  // The random directory name keeps parallel runs apart. The storage that creates the table is
  // closed again on return, so each test starts with a file that nobody holds open.
  void SetUp() override {
    std::mt19937_64 seed(std::random_device{}());
    dir_ = std::filesystem::temp_directory_path() / ("kingdoms_staged_" + std::to_string(seed()));
    std::filesystem::create_directories(dir_);
    SqliteStorage storage(Database());
    storage.Transact([](SqlTransaction& tx) {
      tx.Execute("CREATE TABLE marks(n INTEGER PRIMARY KEY, note TEXT NOT NULL)");
    });
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  std::string Database() const { return (dir_ / "backend.db").string(); }
  std::string LogFile() const { return Database() + "-changes"; }

  // `n` is the primary key, so inserting a number twice fails. The test that inspects the log
  // looks for this statement's opening words and takes `n` from the first parameter.
  static void Insert(SqlTransaction& tx, long long n) {
    tx.Execute("INSERT INTO marks(n, note) VALUES(?, ?)", {n, "mark " + std::to_string(n)});
  }

  static std::set<long long> Marks(SqliteStorage& storage) {
    std::set<long long> marks;
    storage.Read([&](SqlTransaction& tx) {
      for (const backend::SqlRow& row : tx.Query("SELECT n FROM marks")) marks.insert(row[0].integer());
    });
    return marks;
  }

  // Opens a second storage, so the caller must have closed its own first; what it returns has
  // survived a close and a new start.
  std::set<long long> MarksAfterReopening() {
    SqliteStorage storage(Database());
    return Marks(storage);
  }

  // Runs `body` on a storage of the file in a forked child, which then ends
  // without closing it, as a crash would. The body writes one int to `fd`
  // per acknowledged change; once `killAfter` (> 0) of them came, the
  // child is killed. Returns the count acknowledged.
  int RunInChild(const std::function<void(SqliteStorage&, int fd)>& body, int killAfter = 0) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return -1;
    pid_t pid = ::fork();
    if (pid == 0) {
      ::close(pipeFds[0]);
      // The child ends with 0 when the body returned, 3 when it threw and 4 when an
      // acknowledgement could not be written.
      int code = 0;
      try {
        // Held by a bare pointer so that no destructor runs, not even when the body throws; a
        // destructor could settle the staged changes and hide what a crash leaves behind.
        SqliteStorage* storage = new SqliteStorage(Database());  // never closed
        body(*storage, pipeFds[1]);
      } catch (...) {
        code = 3;
      }
      ::_exit(code);
    }
    ::close(pipeFds[1]);
    int acknowledged = 0;
    int count = 0;
    // The parent has closed its own write end, so read returns 0 once the child is gone. An int is
    // far below the size a pipe writes in one piece, so no partial number arrives.
    while (::read(pipeFds[0], &count, sizeof count) == static_cast<ssize_t>(sizeof count)) {
      // Takes the number sent, not a tally of messages, so a body has to send its running count.
      acknowledged = count;
      if (killAfter > 0 && acknowledged >= killAfter) {
        ::kill(pid, SIGKILL);
        // Later answers may still sit unread in the pipe, so the child can have staged more than
        // is returned.
        break;
      }
    }
    ::close(pipeFds[0]);
    // Waiting for the child also makes sure its locks on the database file are gone before the
    // test opens it.
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A killed child ends by signal, so a clean exit is expected only when no kill was asked for.
    if (killAfter == 0) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    return acknowledged;
  }

  static void Acknowledge(int fd, int count) {
    if (::write(fd, &count, sizeof count) != static_cast<ssize_t>(sizeof count)) ::_exit(4);
  }

  // The sequence number of the last change the database file itself holds; records after it exist
  // only in the log.
  std::uint64_t Applied() { return NumberIn(Database(), "SELECT applied FROM change_log"); }
  // The value that ties log records to this database; the tests pass it when they read or append
  // records themselves.
  std::uint64_t Token() { return NumberIn(Database(), "SELECT token FROM change_log"); }

  std::filesystem::path dir_;
};

TEST_F(StagedCommitsTest, AReadRightAfterStageSeesTheChange) {
  SqliteStorage storage(Database());
  for (long long n = 1; n <= 3; ++n) {
    storage.Stage([&](SqlTransaction& tx) { Insert(tx, n); });
    // Reading after each stage, not once at the end, shows that no change has to wait for a later
    // one to become visible.
    std::set<long long> marks = Marks(storage);
    EXPECT_EQ(marks.size(), static_cast<std::size_t>(n));
    EXPECT_TRUE(marks.count(n));
  }
}

TEST_F(StagedCommitsTest, AChangeThatFailsInsideStageLeavesNothing) {
  struct Case {
    const char* name;
    std::function<void(SqlTransaction&)> work;
  };
  // Each case inserts a row before it fails, so a change that was only partly undone would show up
  // in the set of marks.
  const Case cases[] = {
      {"the work throws", [](SqlTransaction& tx) {
         Insert(tx, 10);
         throw std::runtime_error("refused");
       }},
      {"a statement fails", [](SqlTransaction& tx) {
         Insert(tx, 11);
         Insert(tx, 1);  // taken
       }},
      {"a savepoint of its own left open", [](SqlTransaction& tx) {
         // The exception leaves this savepoint open inside the shared transaction, and undoing the
         // change has to remove it as well.
         tx.Execute("SAVEPOINT mine");
         Insert(tx, 12);
         throw std::runtime_error("refused");
       }},
  };
  {
    SqliteStorage storage(Database());
    storage.Stage([](SqlTransaction& tx) { Insert(tx, 1); });
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      EXPECT_ANY_THROW(storage.Stage(c.work));
      // The 1 staged earlier lives in the same open transaction, so undoing a failed change must
      // not reach back to it.
      EXPECT_EQ(Marks(storage), (std::set<long long>{1}));
    }
    // The storage has to remain usable after the failures, and the reopening below shows that 10,
    // 11 and 12 did not get in by way of the log either.
    storage.Stage([](SqlTransaction& tx) { Insert(tx, 2); });
  }
  EXPECT_EQ(MarksAfterReopening(), (std::set<long long>{1, 2}));
}

TEST_F(StagedCommitsTest, AStagedChangeMayNotBeginOrEndTheSharedTransaction) {
  // The spellings vary on purpose: leading blanks, lower case, a trailing semicolon and a comment
  // before the keyword must not hide the statement.
  const char* const refused[] = {
      "COMMIT", "  commit;", "END", "END TRANSACTION", "BEGIN", "BEGIN IMMEDIATE",
      "ROLLBACK", "rollback transaction", "-- the rest at once\nCOMMIT", "/* done */ COMMIT",
  };
  {
    SqliteStorage storage(Database());
    storage.Stage([](SqlTransaction& tx) { Insert(tx, 1); });
    long long n = 100;
    for (const char* sql : refused) {
      SCOPED_TRACE(sql);
      // A fresh number each time, 101 to 110, so that the exception cannot come from a primary key
      // already taken.
      ++n;
      EXPECT_THROW(storage.Stage([&](SqlTransaction& tx) {
                     Insert(tx, n);
                     tx.Execute(sql);
                   }),
                   std::runtime_error);
      // The insert made just before the refused statement is gone too, while the 1 staged earlier
      // is still there.
      EXPECT_EQ(Marks(storage), (std::set<long long>{1}));
    }
    // A rollback to a savepoint is no end of the transaction.
    storage.Stage([](SqlTransaction& tx) {
      tx.Execute("SAVEPOINT mine");
      Insert(tx, 3);
      // Takes back the 3 only. The savepoint itself stays open after this and needs the RELEASE
      // that follows.
      tx.Execute("ROLLBACK TO SAVEPOINT mine");
      tx.Execute("RELEASE mine");
      Insert(tx, 2);
    });
    EXPECT_EQ(Marks(storage), (std::set<long long>{1, 2}));
  }
  EXPECT_EQ(MarksAfterReopening(), (std::set<long long>{1, 2}));
}

TEST_F(StagedCommitsTest, ASecondStorageOnTheFileCommitsItsOwnChangeAlone) {
  SqliteStorage first(Database());
  first.Stage([](SqlTransaction& tx) { Insert(tx, 1); });
  // The first holds the file's write lock until its stager settles (the
  // group commit's thread does when no change comes): the second waits.
  std::set<long long> seenBySecond;
  std::thread beside([&] {
    SqliteStorage second(Database());
    second.Stage([](SqlTransaction& tx) { Insert(tx, 2); });
    seenBySecond = Marks(second);
  });
  // Gives the second storage time to run into the lock. The expected marks are the same if it
  // starts later, so the test does not hang on this timing.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  first.Settle();
  // The join comes before `seenBySecond` is read, because the other thread writes it.
  beside.join();
  EXPECT_EQ(seenBySecond, (std::set<long long>{1, 2}));
  // The second kept no log of its own: its change was committed, not staged.
  first.Stage([](SqlTransaction& tx) { Insert(tx, 3); });
  EXPECT_EQ(Marks(first), (std::set<long long>{1, 2, 3}));
  // The 3 just staged by the first storage has its record in the log, so the file cannot be empty.
  EXPECT_EQ(std::filesystem::file_size(LogFile()) > 0, true);
}

TEST_F(StagedCommitsTest, EveryAcknowledgedChangeIsThereAfterTheProcessEnds) {
  constexpr int kChanges = 200;
  int acknowledged = RunInChild([](SqliteStorage& storage, int fd) {
    for (int n = 1; n <= kChanges; ++n) {
      storage.Stage([&](SqlTransaction& tx) { Insert(tx, n); });
      Acknowledge(fd, n);
    }
  });
  ASSERT_EQ(acknowledged, kChanges);
  // Read before a storage opens the file, since opening runs the log and moves this number. The
  // child may have settled some changes itself, so any value from 0 to 200 is possible.
  std::uint64_t applied = Applied();
  ASSERT_LE(applied, static_cast<std::uint64_t>(kChanges));
  EXPECT_GT(std::filesystem::file_size(LogFile()), 0u);

  SqliteStorage storage(Database());
  // Only records past `applied` are run again: with 150 already in the file, 50 would be
  // recovered.
  EXPECT_EQ(storage.recovered(), kChanges - applied);
  std::set<long long> marks = Marks(storage);
  ASSERT_EQ(marks.size(), static_cast<std::size_t>(kChanges));
  // The child inserts just 1 to 200, so 200 distinct marks mean that none is missing.
  EXPECT_EQ(*marks.rbegin(), kChanges);
  // Once the changes are in the database the log is emptied, and `applied` has caught up with the
  // last of them.
  EXPECT_EQ(std::filesystem::file_size(LogFile()), 0u);
  EXPECT_EQ(Applied(), static_cast<std::uint64_t>(kChanges));
}

TEST_F(StagedCommitsTest, EveryAcknowledgedChangeIsThereAfterAKillMidway) {
  constexpr int kKillAfter = 300;
  int acknowledged = RunInChild(
      [](SqliteStorage& storage, int fd) {
        // Has no end of its own; the parent's kill stops it at an arbitrary point, possibly in the
        // middle of a change.
        for (int n = 1;; ++n) {
          storage.Stage([&](SqlTransaction& tx) { Insert(tx, n); });
          Acknowledge(fd, n);
        }
      },
      kKillAfter);
  ASSERT_GE(acknowledged, kKillAfter);
  // Has to be read before the storage below opens the file and recovers.
  std::uint64_t applied = Applied();

  SqliteStorage storage(Database());
  std::set<long long> marks = Marks(storage);
  // What the child staged after the last answer read may be there too,
  // but with no gap.
  ASSERT_GE(marks.size(), static_cast<std::size_t>(acknowledged));
  EXPECT_EQ(*marks.begin(), 1);
  // Marks are distinct, so a lowest of 1 and a highest equal to their number leave no room for a
  // gap: 305 marks must be exactly 1 to 305.
  EXPECT_EQ(*marks.rbegin(), static_cast<long long>(marks.size()));
  EXPECT_EQ(storage.recovered(), marks.size() - applied);
  EXPECT_EQ(std::filesystem::file_size(LogFile()), 0u);
}

TEST_F(StagedCommitsTest, WhatAChangeTookBackIsNotRunAgain) {
  RunInChild([](SqliteStorage& storage, int fd) {
    storage.Stage([](SqlTransaction& tx) { Insert(tx, 1); });
    try {
      // Fails as a whole, so its insert of 2 must not reach the log.
      storage.Stage([](SqlTransaction& tx) {
        Insert(tx, 2);
        throw std::runtime_error("refused");
      });
    } catch (const std::runtime_error&) {
    }
    // The group commit's batch: each change in a savepoint of its own, a
    // failed one rolled back to it.
    storage.Stage([](SqlTransaction& tx) {
      tx.Execute("SAVEPOINT change");
      Insert(tx, 3);
      tx.Execute("RELEASE change");
      tx.Execute("SAVEPOINT change");
      Insert(tx, 4);
      // Drops the 4 from this change while 3 and 5, kept in savepoints of the same name before and
      // after it, remain.
      tx.Execute("ROLLBACK TO change");
      tx.Execute("RELEASE change");
      tx.Execute("SAVEPOINT change");
      Insert(tx, 5);
      tx.Execute("RELEASE change");
      // The comments in front of the keywords must not keep the log from noticing the savepoint
      // and the rollback that takes back 6.
      tx.Execute("/* a note */ SAVEPOINT later");
      Insert(tx, 6);
      tx.Execute("-- a note\nROLLBACK TO later");
      tx.Execute("RELEASE later");
    });
    // A change that goes back to the start of its own staging.
    storage.Stage([](SqlTransaction& tx) {
      Insert(tx, 7);
      // `staged` is the savepoint that Stage itself sets around the work. Rolling back to it
      // removes 7 but leaves it open, so 8 still belongs to the change.
      tx.Execute("ROLLBACK TO staged");
      Insert(tx, 8);
    });
    Acknowledge(fd, 4);
  });
  {
    // The log holds the kept statements only.
    std::unique_ptr<backend::ChangeLog> log = backend::ChangeLog::Open(Database());
    ASSERT_NE(log, nullptr);
    std::set<long long> logged;
    for (const backend::ChangeLog::Record& record : log->ReadAll(Token())) {
      for (const backend::ChangeRecord::Statement& statement : record.statements) {
        // rfind at position 0 is a prefix test; it passes over whatever else was logged, such as
        // savepoint statements.
        if (statement.sql.rfind("INSERT INTO marks", 0) == 0) logged.insert(statement.params[0].integer());
      }
    }
    EXPECT_EQ(logged, (std::set<long long>{1, 3, 5, 8}));
  }
  EXPECT_EQ(MarksAfterReopening(), (std::set<long long>{1, 3, 5, 8}));
}

TEST_F(StagedCommitsTest, ALogThatCannotBeRunAgainIsRefusedAndKept) {
  {
    // Closing this storage settles both changes, which is why `applied` must be 2 below. The
    // hand-written records can then continue from 3.
    SqliteStorage storage(Database());
    storage.Stage([](SqlTransaction& tx) { Insert(tx, 1); });
    storage.Stage([](SqlTransaction& tx) { Insert(tx, 2); });
  }
  const std::uint64_t applied = Applied();
  ASSERT_EQ(applied, 2u);
  const std::uint64_t token = Token();

  auto record = [](const std::string& sql, std::vector<SqlValue> params) {
    backend::ChangeRecord r;
    r.Add(sql, params);
    return r;
  };
  struct Case {
    const char* name;
    std::vector<std::pair<std::uint64_t, backend::ChangeRecord>> records;
  };
  const std::string good = "INSERT INTO settings(key, value) VALUES(?, ?)";
  // In the first two cases a valid record, number 3, comes before the failing number 4, so a
  // recovery that stopped halfway would leave the key 'left' behind. The last case starts at 4,
  // and the missing 3 alone must be enough to refuse the log.
  const Case cases[] = {
      {"a statement on a missing table",
       {{applied + 1, record(good, {"left", "out"})},
        {applied + 2, record("INSERT INTO missing(n) VALUES(?)", {7})}}},
      {"a statement that breaks a rule",
       {{applied + 1, record(good, {"left", "out"})},
        {applied + 2, record("INSERT INTO marks(n, note) VALUES(?, ?)", {1, "taken"})}}},
      {"records missing before the log's first",
       {{applied + 2, record(good, {"left", "out"})}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case writes its log from nothing, since a refused log stays on disk and would mix with
    // the next one.
    std::filesystem::remove(LogFile());
    {
      std::unique_ptr<backend::ChangeLog> log = backend::ChangeLog::Open(Database());
      ASSERT_NE(log, nullptr);
      // Appended under the database's own token, so the refusal comes from the records and not
      // from a log that belongs elsewhere.
      for (const auto& [sequence, r] : c.records) log->Append(token, sequence, r);
    }
    // Taken after the block has closed the log, as the reference for showing that the refused
    // start changed no byte.
    const std::string logBytes = FileBytes(LogFile());
    std::string failure;
    try {
      SqliteStorage storage(Database());
    } catch (const std::runtime_error& error) {
      failure = error.what();
    }
    // The message has to name the log file. Without an exception `failure` stays empty, so this
    // check also catches a start that wrongly succeeded.
    EXPECT_NE(failure.find(LogFile()), std::string::npos) << failure;
    EXPECT_EQ(FileBytes(LogFile()), logBytes);
    EXPECT_EQ(Applied(), applied);
    EXPECT_EQ(NumberIn(Database(), "SELECT COUNT(*) FROM settings WHERE key = 'left'"), 0);
    EXPECT_EQ(NumberIn(Database(), "SELECT COUNT(*) FROM marks"), 2);
  }
}

}  // namespace
}  // namespace test
