// The change log's bytes: a transaction's statements encoded and read back,
// savepoints taking statements back out, and the file beside the database
// read back whole, its cut-short end dropped and any other damage refused.

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/ChangeLog.h"
#include "backend/ChangeRecord.h"

namespace test {
namespace {

using backend::ChangeLog;
using backend::ChangeRecord;
using backend::SqlValue;

// The SQL texts of a record's statements, in order.
std::vector<std::string> SqlOf(const ChangeRecord& record) {
  std::vector<std::string> sql;
  for (const ChangeRecord::Statement& statement :
       ChangeRecord::Decode(record.bytes(), record.count())) {
    sql.push_back(statement.sql);
  }
  return sql;
}

// Compares the types first, since the accessor to use depends on them. A mismatch there ends this
// function but not the test that called it.
void ExpectSameValue(const SqlValue& expected, const SqlValue& got) {
  ASSERT_EQ(expected.type(), got.type());
  switch (expected.type()) {
    case SqlValue::Type::kNull:
      break;
    case SqlValue::Type::kInteger:
      EXPECT_EQ(expected.integer(), got.integer());
      break;
    case SqlValue::Type::kReal:
      // Negative zero equals zero under ==, so the sign has to be compared separately.
      EXPECT_EQ(std::signbit(expected.real()), std::signbit(got.real()));
      EXPECT_EQ(expected.real(), got.real());
      break;
    case SqlValue::Type::kText:
      EXPECT_EQ(expected.heldText(), got.heldText());
      break;
  }
}

TEST(ChangeRecordTest, StatementsAndValuesOfEveryKindRoundTrip) {
  // Picks values that a careless encoding would lose: null, both ends of the integer range,
  // negative zero, the smallest positive double, empty text and multi-byte text. The strings built
  // with a length (11 and 10 bytes) hold zero bytes, at which the plain constructor would have
  // stopped.
  const std::vector<ChangeRecord::Statement> statements = {
      {"INSERT INTO t VALUES(?, ?, ?, ?)",
       {SqlValue(), SqlValue(std::numeric_limits<long long>::min()),
        SqlValue(std::numeric_limits<long long>::max()), SqlValue(0)}},
      {"UPDATE t SET a = ?, b = ?, c = ?",
       {SqlValue(-0.0), SqlValue(3.25), SqlValue(std::numeric_limits<double>::denorm_min())}},
      {"INSERT INTO t VALUES(?, ?, ?)",
       {SqlValue(std::string("nul\0inside\0", 11)), SqlValue("關羽 · 張飛 ✓"), SqlValue("")}},
      {"DELETE FROM t", {}},
      {std::string("SELECT '\0'", 10), {SqlValue(-1)}},
  };
  ChangeRecord record;
  for (const ChangeRecord::Statement& statement : statements) {
    record.Add(statement.sql, statement.params);
  }
  ASSERT_EQ(record.count(), statements.size());
  // The number of statements is not part of the bytes, so Decode has to be given both.
  std::vector<ChangeRecord::Statement> decoded = ChangeRecord::Decode(record.bytes(), record.count());
  ASSERT_EQ(decoded.size(), statements.size());
  for (std::size_t i = 0; i < statements.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(decoded[i].sql, statements[i].sql);
    ASSERT_EQ(decoded[i].params.size(), statements[i].params.size());
    for (std::size_t p = 0; p < statements[i].params.size(); ++p) {
      ExpectSameValue(statements[i].params[p], decoded[i].params[p]);
    }
  }
}

// A rollback drops the statements added since the mark but leaves the mark in place. Release does
// the opposite: it drops the mark and keeps the statements.
TEST(ChangeRecordTest, RollbackToASavepointTakesBackWhatFollowedItAndKeepsItOpen) {
  ChangeRecord record;
  record.Add("a", {});
  record.Mark("x");
  record.Add("b", {});
  record.RollBackTo("x");
  EXPECT_EQ(SqlOf(record), (std::vector<std::string>{"a"}));
  // Still open: a second rollback to it works the same.
  record.Add("c", {});
  record.RollBackTo("x");
  EXPECT_EQ(SqlOf(record), (std::vector<std::string>{"a"}));
  record.Add("d", {});
  record.Release("x");
  EXPECT_EQ(SqlOf(record), (std::vector<std::string>{"a", "d"}));
  // Released: a rollback to it no longer takes anything back.
  record.RollBackTo("x");
  EXPECT_EQ(SqlOf(record), (std::vector<std::string>{"a", "d"}));
}

// A second mark of the same name does not replace the first. The first stands before "outer" and
// the second after it, so the first rollback removes just "inner". Releasing ends the second mark,
// and the last rollback then reaches the first one and empties the record.
TEST(ChangeRecordTest, NestedSavepointsOfOneNameEndInnermostFirst) {
  ChangeRecord record;
  record.Mark("change");
  record.Add("outer", {});
  record.Mark("change");
  record.Add("inner", {});
  record.RollBackTo("change");
  EXPECT_EQ(SqlOf(record), (std::vector<std::string>{"outer"}));
  record.Add("inner again", {});
  record.Release("change");
  EXPECT_EQ(SqlOf(record), (std::vector<std::string>{"outer", "inner again"}));
  // The outer one is what is left of the name.
  record.RollBackTo("change");
  EXPECT_TRUE(record.empty());
}

// SQLite ignores case in savepoint names, and the record has to match the same savepoint that the
// database does.
TEST(ChangeRecordTest, SavepointNamesCompareWithoutCase) {
  ChangeRecord record;
  record.Add("kept", {});
  record.Mark("Change");
  record.Add("dropped", {});
  record.RollBackTo("CHANGE");
  EXPECT_EQ(SqlOf(record), (std::vector<std::string>{"kept"}));
  // If this release missed the mark because of its case, the rollback below would take "after"
  // away.
  record.Release("cHaNgE");
  record.Add("after", {});
  record.RollBackTo("change");  // released: nothing to go back to
  EXPECT_EQ(SqlOf(record), (std::vector<std::string>{"kept", "after"}));
}

TEST(ChangeRecordTest, RollbackToAnOuterSavepointEndsTheInnerOnes) {
  ChangeRecord record;
  record.Mark("outer");
  record.Add("a", {});
  record.Mark("inner");
  record.Add("b", {});
  record.RollBackTo("outer");
  EXPECT_TRUE(record.empty());
  record.Add("c", {});
  record.RollBackTo("inner");  // ended with the rollback above
  EXPECT_EQ(SqlOf(record), (std::vector<std::string>{"c"}));
}

// Decode must use up the bytes exactly and find the stated number of statements. Bytes left over,
// bytes missing and an unknown kind are each a runtime_error, not a shorter result.
TEST(ChangeRecordTest, DecodeRefusesBytesThatAreNotWholeStatements) {
  ChangeRecord record;
  record.Add("INSERT INTO t VALUES(?, ?, ?, ?)", {SqlValue(), SqlValue(7), SqlValue(0.5), SqlValue("text")});
  const std::string bytes = record.bytes();
  // The first value's kind follows the SQL text's length, the text and the
  // parameter count.
  const std::size_t kindAt = 4 + std::string("INSERT INTO t VALUES(?, ?, ?, ?)").size() + 4;
  // Confirms the offset before it is used, so that the case with the unknown kind changes the kind
  // byte and not some other one.
  ASSERT_EQ(bytes[kindAt], 0);  // null

  struct Case {
    const char* name;
    std::string bytes;
    std::uint32_t count;
  };
  // In the last case the length reads, low byte first, as 2147483647 with three bytes behind it.
  // Decode has to compare a length with what is left before it takes the text.
  std::vector<Case> cases = {
      {"trailing byte", bytes + '\0', 1},
      {"one statement more than held", bytes, 2},
      {"no statement where one is wanted", "", 1},
      {"unknown kind", bytes.substr(0, kindAt) + '\x07' + bytes.substr(kindAt + 1), 1},
      {"text longer than the bytes", std::string("\xff\xff\xff\x7f", 4) + "abc", 1},
  };
  // Tries each shorter length from one byte missing down to one byte left. The empty string has a
  // case of its own above.
  for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
    cases.push_back({"cut short", bytes.substr(0, bytes.size() - cut), 1});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " (" + std::to_string(c.bytes.size()) + " bytes)");
    EXPECT_THROW(ChangeRecord::Decode(c.bytes, c.count), std::runtime_error);
  }
  // The untouched bytes do decode, so the failures above come from the changes made to them. No
  // bytes with a count of zero is valid and gives an empty list.
  EXPECT_EQ(ChangeRecord::Decode(bytes, 1).size(), 1u);
  EXPECT_TRUE(ChangeRecord::Decode("", 0).empty());
}

// A log beside a database path in a fresh temporary folder.
class ChangeLogTest : public ::testing::Test {
 protected:
  // Appended records carry this token, and ReadAll is told which one to expect.
  static constexpr std::uint64_t kToken = 0x1234abcd5678ef01ull;

  void SetUp() override {
    std::mt19937_64 seed(std::random_device{}());
    dir_ = std::filesystem::temp_directory_path() / ("kingdoms_changelog_" + std::to_string(seed()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  std::string Database() const { return (dir_ / "backend.db").string(); }
  // Must match the name the log derives from the database path, because the tests resize, damage
  // and delete this file behind the log's back.
  std::string LogFile() const { return Database() + "-changes"; }

  // Adds two values, an integer and a text made from it, so that a record can be recognised when
  // read back. The log does not run the SQL, so the tests can also pass plain words.
  static ChangeRecord RecordOf(const std::string& sql, long long value) {
    ChangeRecord record;
    record.Add(sql, {SqlValue(value), SqlValue("text " + std::to_string(value))});
    return record;
  }

  // Writes records 1..n with a closed log after; returns each one's end offset.
  std::vector<std::uint64_t> WriteRecords(int n) {
    // Opening keeps what is already in the file, so a test that wants offsets counted from zero
    // removes the file first. The log closes on return, which lets the next Open succeed.
    std::unique_ptr<ChangeLog> log = ChangeLog::Open(Database());
    std::vector<std::uint64_t> ends;
    for (int i = 1; i <= n; ++i) {
      log->Append(kToken, i, RecordOf("INSERT INTO t VALUES(?, ?)", i));
      ends.push_back(log->size());
    }
    return ends;
  }

  std::vector<ChangeLog::Record> ReadBack(std::uint64_t token = kToken) {
    std::unique_ptr<ChangeLog> log = ChangeLog::Open(Database());
    return log->ReadAll(token);
  }

  // The message ReadAll throws, or "" when it does not.
  std::string ReadFailure(std::uint64_t token = kToken) {
    // Catches runtime_error alone. Another kind of exception passes through and fails the test.
    try {
      ReadBack(token);
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return "";
  }

  void FlipByte(std::uint64_t at) {
    // Opening for both input and output keeps the contents, where output alone would empty the
    // file.
    std::fstream file(LogFile(), std::ios::in | std::ios::out | std::ios::binary);
    file.seekg(static_cast<std::streamoff>(at));
    char c = 0;
    file.get(c);
    // A file stream needs a seek between reading and writing, and this one also goes back to the
    // byte just read.
    file.seekp(static_cast<std::streamoff>(at));
    // XOR with a non-zero mask gives a different byte whatever the old value was.
    file.put(static_cast<char>(c ^ 0x10));
  }

  std::filesystem::path dir_;
};

TEST_F(ChangeLogTest, RecordsAppendedReadBackInOrder) {
  WriteRecords(5);
  std::vector<ChangeLog::Record> records = ReadBack();
  ASSERT_EQ(records.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(records[i].sequence, static_cast<std::uint64_t>(i + 1));
    ASSERT_EQ(records[i].statements.size(), 1u);
    EXPECT_EQ(records[i].statements[0].sql, "INSERT INTO t VALUES(?, ?)");
    ASSERT_EQ(records[i].statements[0].params.size(), 2u);
    EXPECT_EQ(records[i].statements[0].params[0].integer(), i + 1);
    EXPECT_EQ(records[i].statements[0].params[1].heldText(), "text " + std::to_string(i + 1));
  }
}

// A second Open while the log is held returns null and does not throw, even within one process.
// Destroying the holder frees the file again.
TEST_F(ChangeLogTest, OneHolderAtATime) {
  std::unique_ptr<ChangeLog> first = ChangeLog::Open(Database());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->path(), LogFile());
  EXPECT_EQ(ChangeLog::Open(Database()), nullptr);
  first.reset();
  EXPECT_NE(ChangeLog::Open(Database()), nullptr);
}

TEST_F(ChangeLogTest, ARecordCutShortAtTheEndIsDroppedAndTheOnesBeforeKept) {
  std::vector<std::uint64_t> ends = WriteRecords(3);
  const std::uint64_t lastSize = ends[2] - ends[1];
  // The size of a record's header, with the body right behind it.
  const std::uint64_t header = 36;
  // From one byte short to one byte left, through the header's end.
  for (std::uint64_t cut : {std::uint64_t{1}, std::uint64_t{2}, lastSize - header,
                            lastSize - header + 1, lastSize - 4, lastSize - 3, lastSize - 1}) {
    SCOPED_TRACE("cut by " + std::to_string(cut));
    // Starts from a new file each time. The records are written with the same contents, so the
    // offsets taken at the top still hold.
    std::filesystem::remove(LogFile());
    WriteRecords(3);
    std::filesystem::resize_file(LogFile(), ends[2] - cut);
    std::vector<ChangeLog::Record> records = ReadBack();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].sequence, 2u);
  }
}

TEST_F(ChangeLogTest, ZerosAfterTheLastRecordAreTheEnd) {
  std::vector<std::uint64_t> ends = WriteRecords(2);
  // Growing a file with resize_file fills the new part with zeros. They follow two whole records
  // and must read as the end, not as damage.
  std::filesystem::resize_file(LogFile(), ends[1] + 4096);
  EXPECT_EQ(ReadBack().size(), 2u);
  // The last record's write never finished: zeros where its end should be.
  std::filesystem::resize_file(LogFile(), ends[1] - 5);
  std::filesystem::resize_file(LogFile(), ends[1] + 100);
  EXPECT_EQ(ReadBack().size(), 1u);
}

// Two records are written and the first is damaged. With a whole record behind it, the damage
// cannot be taken for a write that was cut short, so reading has to fail and not drop data
// quietly.
TEST_F(ChangeLogTest, DamageBeforeAWholeRecordIsRefusedNamingTheFileAndPlace) {
  struct Case {
    const char* name;
    std::uint64_t at;  // in the first record
  };
  // Offsets into the first record, one or more for each part of its header and then its body,
  // which starts at 36. The 0 in the last case is replaced below, since where the body ends is
  // known after writing.
  const Case cases[] = {
      {"magic", 1},      {"length, low byte", 4}, {"length, third byte", 6},
      {"token", 9},      {"sequence", 17},        {"statement count", 24},
      {"checksum", 30},  {"body", 36 + 2},        {"body's last byte", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(LogFile());
    std::vector<std::uint64_t> ends = WriteRecords(2);
    // The end offset is one past the record, so its last byte is at ends[0] - 1.
    FlipByte(c.at == 0 ? ends[0] - 1 : c.at);
    std::string failure = ReadFailure();
    EXPECT_NE(failure.find(LogFile()), std::string::npos) << failure;
    // The message gives the place where the bad record starts, which is 0 whichever of its bytes
    // was flipped.
    EXPECT_NE(failure.find("byte 0"), std::string::npos) << failure;
  }
}

TEST_F(ChangeLogTest, AnotherDatabasesRecordsAreRefused) {
  WriteRecords(1);
  // The records are intact and differ just in the token, so the message must blame the database
  // they belong to and not speak of damage.
  std::string failure = ReadFailure(kToken + 1);
  EXPECT_NE(failure.find(LogFile()), std::string::npos) << failure;
  EXPECT_NE(failure.find("another database"), std::string::npos) << failure;
}

// Append accepts the jump from 4 to 6, and it is reading that notices the missing 5. The log is
// closed by the inner block so that it can be opened again for reading.
TEST_F(ChangeLogTest, ABrokenSequenceIsRefused) {
  {
    std::unique_ptr<ChangeLog> log = ChangeLog::Open(Database());
    log->Append(kToken, 4, RecordOf("a", 1));
    log->Append(kToken, 6, RecordOf("b", 2));
  }
  std::string failure = ReadFailure();
  EXPECT_NE(failure.find(LogFile()), std::string::npos) << failure;
  EXPECT_NE(failure.find("sequence"), std::string::npos) << failure;
}

TEST_F(ChangeLogTest, AWriteThatFailsPartWayIsTakenBack) {
  WriteRecords(1);
  const std::uint64_t before = std::filesystem::file_size(LogFile());
  // In a child whose files may grow only a little: the long record is
  // written in part, then refused.
  pid_t pid = ::fork();
  if (pid == 0) {
    // The child reports through its exit code: 0 when things went as wanted, 1 when the long
    // record was accepted, 2 when the size did not return to its old value, 3 for another
    // exception.
    int code = 0;
    try {
      std::unique_ptr<ChangeLog> log = ChangeLog::Open(Database());
      ::signal(SIGXFSZ, SIG_IGN);
      // Going over the limit raises SIGXFSZ, which would end the process. With the signal ignored,
      // the write fails with an error that the log can handle.
      rlimit limit{};
      // 120 bytes more leave room for the short record but not for the one with 1000 characters of
      // SQL, which gets partly written.
      limit.rlim_cur = limit.rlim_max = before + 120;
      ::setrlimit(RLIMIT_FSIZE, &limit);
      try {
        log->Append(kToken, 2, RecordOf(std::string(1000, 'x'), 2));
        code = 1;
      } catch (const std::runtime_error&) {
      }
      if (code == 0 && log->size() != before) code = 2;
      // Uses sequence 2 again, as the failed record did not count. It has to land where that one
      // began, or the parent could not read the file back as two records.
      log->Append(kToken, 2, RecordOf("short", 2));
    } catch (...) {
      code = 3;
    }
    ::_exit(code);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Checked first because the exit code means something just when the child ended normally and not
  // by a signal.
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  std::vector<ChangeLog::Record> records = ReadBack();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].statements[0].sql, "short");
}

TEST_F(ChangeLogTest, ClearEmptiesTheFileAndAppendingGoesOn) {
  WriteRecords(3);
  {
    std::unique_ptr<ChangeLog> log = ChangeLog::Open(Database());
    ASSERT_TRUE(log->Clear());
    // The log's own size and the size on disk must both be zero, since the next record is written
    // from there.
    EXPECT_EQ(log->size(), 0u);
    EXPECT_EQ(std::filesystem::file_size(LogFile()), 0u);
    EXPECT_TRUE(log->ReadAll(kToken).empty());
    // Sequence 9 follows nothing, and reading accepts it: a log may begin at a number other than
    // 1, while the records after the first must follow on without a gap.
    log->Append(kToken, 9, RecordOf("again", 9));
  }
  std::vector<ChangeLog::Record> records = ReadBack();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].sequence, 9u);
}

}  // namespace
}  // namespace test
